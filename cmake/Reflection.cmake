# Runs the header tool over every header of a target that carries reflection markup, and compiles what it writes.
#   quillmoor_reflect(<target> <base-dir>)
# <base-dir> names the root that file ids are made relative to. Headers are the target's own .h sources.
function(quillmoor_reflect Target BaseDir)
	get_target_property(Sources ${Target} SOURCES)
	get_target_property(SourceDir ${Target} SOURCE_DIR)
	set(GeneratedDir "${CMAKE_BINARY_DIR}/Generated/${Target}")
	file(MAKE_DIRECTORY "${GeneratedDir}")
	set(GeneratedSources "")
	set(SeenNames "")
	foreach(Source IN LISTS Sources)
		if(NOT Source MATCHES "\\.h$")
			continue()
		endif()
		if(IS_ABSOLUTE "${Source}")
			set(Header "${Source}")
		else()
			set(Header "${SourceDir}/${Source}")
		endif()
		file(STRINGS "${Header}" Markup REGEX "^[ \t]*(UCLASS|USTRUCT|UENUM|UINTERFACE)[ \t]*\\(")
		if(NOT Markup)
			continue()
		endif()
		get_filename_component(Stem "${Header}" NAME_WE)
		if(Stem IN_LIST SeenNames)
			message(FATAL_ERROR "Two reflected headers named ${Stem}.h in ${Target}: generated files would clash")
		endif()
		list(APPEND SeenNames ${Stem})
		file(RELATIVE_PATH RelativeHeader "${BaseDir}" "${Header}")
		string(MAKE_C_IDENTIFIER "FID_${RelativeHeader}" FileId)
		set(GeneratedHeader "${GeneratedDir}/${Stem}.generated.h")
		set(GeneratedSource "${GeneratedDir}/${Stem}.gen.cpp")
		add_custom_command(
			OUTPUT "${GeneratedHeader}" "${GeneratedSource}"
			COMMAND QuillmoorHeaderTool "${Header}" "${GeneratedDir}" "${FileId}"
			DEPENDS "${Header}" QuillmoorHeaderTool
			COMMENT "Reflecting ${RelativeHeader}"
			VERBATIM)
		list(APPEND GeneratedSources "${GeneratedSource}")
	endforeach()
	target_sources(${Target} PRIVATE ${GeneratedSources})
	target_include_directories(${Target} PUBLIC "${GeneratedDir}")
endfunction()

# Reflected classes register themselves from static initialisers in their .gen.cpp files, which a plain static
# link would drop when nothing names them; link such libraries whole.
function(quillmoor_link_whole Target Scope)
	foreach(Library IN LISTS ARGN)
		target_link_libraries(${Target} ${Scope} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${Library}>")
	endforeach()
endfunction()

# Compiles against another reflected library's headers (generated ones included) without linking it: only
# programs link, each library whole and exactly once.
function(quillmoor_use Target)
	foreach(Library IN LISTS ARGN)
		target_include_directories(${Target} PUBLIC $<TARGET_PROPERTY:${Library},INTERFACE_INCLUDE_DIRECTORIES>)
		add_dependencies(${Target} ${Library})
	endforeach()
endfunction()
