#include "CodeGenerator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <utility>

namespace HeaderTool
{
	namespace
	{
		std::string FormatFlags(const char* EnumName, const char* NoFlags, const std::vector<std::string>& Flags)
		{
			std::string Text = std::string(EnumName) + "(";
			if (Flags.empty())
			{
				return Text + NoFlags + ")";
			}
			for (size_t Index = 0; Index < Flags.size(); ++Index)
			{
				Text += (Index > 0 ? " | " : "") + Flags[Index];
			}
			return Text + ")";
		}

		// Property flags are written in the order ObjectMacros.h declares them, so the text does not depend on
		// the order the specifiers were written in.
		const std::array<const char*, 19> PropertyFlagOrder = {
			"CPF_Edit", "CPF_ConstParm", "CPF_BlueprintVisible", "CPF_ExportObject", "CPF_BlueprintReadOnly", "CPF_Net",
			"CPF_EditFixedSize", "CPF_Config", "CPF_DisableEditOnInstance", "CPF_EditConst", "CPF_DisableEditOnTemplate",
			"CPF_Transient", "CPF_BlueprintAssignable", "CPF_InstancedReference", "CPF_BlueprintCallable", "CPF_Protected",
			"CPF_NativeAccessSpecifierPublic", "CPF_NativeAccessSpecifierProtected", "CPF_NativeAccessSpecifierPrivate"
		};

		struct FSpecifierFlags
		{
			const char* Specifier;
			std::initializer_list<const char*> Flags;
		};

		const FSpecifierFlags PropertySpecifierFlags[] = {
			{ "EditAnywhere", { "CPF_Edit" } },
			{ "EditDefaultsOnly", { "CPF_Edit", "CPF_DisableEditOnInstance" } },
			{ "EditInstanceOnly", { "CPF_Edit", "CPF_DisableEditOnTemplate" } },
			{ "VisibleAnywhere", { "CPF_Edit", "CPF_EditConst" } },
			{ "VisibleDefaultsOnly", { "CPF_Edit", "CPF_EditConst", "CPF_DisableEditOnInstance" } },
			{ "VisibleInstanceOnly", { "CPF_Edit", "CPF_EditConst", "CPF_DisableEditOnTemplate" } },
			{ "BlueprintReadWrite", { "CPF_BlueprintVisible" } },
			{ "BlueprintReadOnly", { "CPF_BlueprintVisible", "CPF_BlueprintReadOnly" } },
			{ "BlueprintAssignable", { "CPF_BlueprintAssignable" } },
			{ "BlueprintCallable", { "CPF_BlueprintCallable" } },
			{ "Instanced", { "CPF_InstancedReference", "CPF_ExportObject" } },
			{ "Transient", { "CPF_Transient" } },
			{ "Config", { "CPF_Config" } },
		};

		std::string StripPrefix(const std::string& Name)
		{
			return Name.substr(1);
		}

		std::string ToUpper(std::string Text)
		{
			std::transform(Text.begin(), Text.end(), Text.begin(), [](unsigned char Character) { return char(std::toupper(Character)); });
			return Text;
		}

		std::string MakeIdentifier(const std::string& Text)
		{
			std::string Result = Text;
			std::replace_if(Result.begin(), Result.end(), [](unsigned char Character) { return !std::isalnum(Character) && Character != '_'; }, '_');
			return Result;
		}

		std::string EscapeForString(const std::string& Text)
		{
			std::string Result;
			for (const char Character : Text)
			{
				if (Character == '"' || Character == '\\')
				{
					Result += '\\';
				}
				Result += Character;
			}
			return Result;
		}

		// A macro definition: every line but the last continued with a backslash.
		std::string JoinMacro(const std::vector<std::string>& Lines)
		{
			std::string Text;
			for (size_t Index = 0; Index < Lines.size(); ++Index)
			{
				Text += Lines[Index] + (Index + 1 < Lines.size() ? " \\\n" : "\n");
			}
			return Text;
		}

		bool IsInterfaceBase(const FBaseDecl& Base)
		{
			return Base.Name.size() >= 2 && Base.Name[0] == 'I' && std::isupper(static_cast<unsigned char>(Base.Name[1]));
		}

		// The interfaces a class implements: every base after its parent that is named like an I-class.
		std::vector<const FBaseDecl*> FindInterfaceBases(const FClassDecl& Class)
		{
			std::vector<const FBaseDecl*> Interfaces;
			for (size_t Index = 1; Index < Class.Bases.size(); ++Index)
			{
				if (IsInterfaceBase(Class.Bases[Index]))
				{
					Interfaces.push_back(&Class.Bases[Index]);
				}
			}
			return Interfaces;
		}

		std::string GeneratedBodyMacro(const FGeneratorInput& Input, const FClassDecl& Class)
		{
			return "#define " + Input.FileId + "_" + std::to_string(Class.GeneratedBodyLine) + "_GENERATED_BODY";
		}

		// A name for a local of generated code that no parameter of the function already uses.
		std::string LocalName(std::string Name, const FFunctionDecl& Function)
		{
			const auto IsTaken = [&Function](const std::string& Candidate)
			{
				return std::any_of(Function.Parameters.begin(), Function.Parameters.end(), [&Candidate](const FParameterDecl& Parameter) { return Parameter.Name == Candidate; });
			};
			while (IsTaken(Name))
			{
				Name += '_';
			}
			return Name;
		}

		enum class EParameterStyle : unsigned char
		{
			WithDefaults, // a declaration
			Definition,   // an out-of-class definition: defaults must not be repeated
			Unnamed       // a definition that does not use its parameters
		};

		std::string FormatParameters(const FFunctionDecl& Function, EParameterStyle Style)
		{
			std::string Text;
			for (const FParameterDecl& Parameter : Function.Parameters)
			{
				Text += Text.empty() ? "" : ", ";
				if (Style == EParameterStyle::Unnamed)
				{
					Text += Parameter.Type + " /*" + Parameter.Name + "*/";
					continue;
				}
				Text += Parameter.Declaration;
				if (Style == EParameterStyle::WithDefaults && !Parameter.DefaultValue.empty())
				{
					Text += " = " + Parameter.DefaultValue;
				}
			}
			return Text;
		}

		std::string JoinParameterNames(const FFunctionDecl& Function, const std::string& Leading)
		{
			std::string Text = Leading;
			for (const FParameterDecl& Parameter : Function.Parameters)
			{
				Text += (Text.empty() ? "" : ", ") + Parameter.Name;
			}
			return Text;
		}

		std::string ConstSuffix(const FFunctionDecl& Function)
		{
			return Function.bConst ? " const" : "";
		}

		// ---- .generated.h --------------------------------------------------------------------------------

		class FHeaderWriter
		{
		public:
			FHeaderWriter(const FGeneratorInput& InInput)
				: Input(InInput)
			{
			}

			std::string Write(const FHeaderInfo& Info)
			{
				WritePrologue();
				for (const FTypeDecl& Type : Info.Types)
				{
					Text += "\n";
					if (const FEnumDecl* Enum = std::get_if<FEnumDecl>(&Type))
					{
						WriteEnum(*Enum);
						continue;
					}
					WriteClass(std::get<FClassDecl>(Type));
				}
				return std::move(Text);
			}

		private:
			void WritePrologue()
			{
				const std::string Stem = std::filesystem::path(Input.HeaderFileName).stem().string();
				const std::string Guard = "HEADLESS_" + MakeIdentifier(Stem) + "_generated_h";
				Text += "// Written by QuillmoorHeaderTool from " + Input.HeaderFileName + ". Do not edit.\n";
				Text += "#ifdef " + Guard + "\n";
				Text += "#error \"" + Stem + ".generated.h already included, missing '#pragma once' in " + Input.HeaderFileName + "\"\n";
				Text += "#endif\n";
				Text += "#define " + Guard + "\n\n";
				Text += "#include \"UObject/ObjectMacros.h\"\n\n";
				Text += "#undef CURRENT_FILE_ID\n";
				Text += "#define CURRENT_FILE_ID " + Input.FileId + "\n";
			}

			void WriteEnum(const FEnumDecl& Enum)
			{
				// Without a fixed underlying type an unscoped enum cannot be declared ahead of its definition.
				if (Enum.bScoped || !Enum.UnderlyingType.empty())
				{
					const std::string Underlying = Enum.UnderlyingType.empty() ? "" : " : " + Enum.UnderlyingType;
					Text += std::string("enum ") + (Enum.bScoped ? "class " : "") + Enum.Name + Underlying + ";\n";
					Text += "template<> UEnum* StaticEnum<" + Enum.Name + ">();\n";
				}
				Text += "#define FOREACH_ENUM_" + ToUpper(Enum.Name) + "(op)";
				for (const FEnumeratorDecl& Enumerator : Enum.Enumerators)
				{
					Text += " op(" + Enum.Name + "::" + Enumerator.Name + ")";
				}
				Text += "\n";
			}

			void WriteClass(const FClassDecl& Class)
			{
				switch (Class.Kind)
				{
				case EClassKind::Struct:
					WriteStruct(Class);
					break;
				case EClassKind::Class:
				case EClassKind::Interface:
					WriteObjectClass(Class);
					break;
				case EClassKind::NativeInterface:
					WriteNativeInterface(Class);
					break;
				}
			}

			void WriteStruct(const FClassDecl& Struct)
			{
				std::vector<std::string> Lines = { GeneratedBodyMacro(Input, Struct), "\tfriend struct Headless::FGeneratedAccess;" };
				if (!Struct.Bases.empty())
				{
					Lines.push_back("\tusing Super = " + Struct.Bases.front().Type + ";");
				}
				Lines.push_back("\tstatic UScriptStruct* StaticStruct();");
				Lines.push_back("\tstatic void StaticRegisterNatives(Headless::FStructBuilder& Builder);");
				Text += JoinMacro(Lines);
			}

			void WriteObjectClass(const FClassDecl& Class)
			{
				std::vector<std::string> Lines = {
					GeneratedBodyMacro(Input, Class),
					"public:",
					"\tusing Super = " + Class.Bases.front().Type + ";",
					"\tusing ThisClass = " + Class.Name + ";",
					"\tstatic UClass* StaticClass();",
					"\tstatic void StaticRegisterNatives(Headless::FClassBuilder& Builder);"
				};
				AddImplementationDeclarations(Lines, Class);
				if (!FindInterfaceBases(Class).empty())
				{
					Lines.push_back("\tvirtual UObject* _getUObject() const override { return const_cast<" + Class.Name + "*>(this); }");
				}
				Lines.push_back("\tfriend struct Headless::FGeneratedAccess;");
				Lines.push_back("private:");
				Text += JoinMacro(Lines);
			}

			// A native event's _Implementation that the class did not declare itself: declared here and defined
			// by the module's .cpp, as the engine's generated code does.
			static void AddImplementationDeclarations(std::vector<std::string>& Lines, const FClassDecl& Class)
			{
				for (const FFunctionDecl& Function : Class.Functions)
				{
					if (Function.Kind != EFunctionKind::NativeEvent || Function.bImplementationDeclared)
					{
						continue;
					}
					Lines.push_back("\tvirtual " + Function.ReturnType + " " + Function.Name + "_Implementation(" + FormatParameters(Function, EParameterStyle::Definition) + ")" + ConstSuffix(Function) + ";");
				}
			}

			void WriteNativeInterface(const FClassDecl& Interface)
			{
				std::vector<std::string> Lines = {
					GeneratedBodyMacro(Input, Interface),
					"protected:",
					"\tvirtual ~" + Interface.Name + "() {}",
					"public:",
					"\tusing UClassType = U" + StripPrefix(Interface.Name) + ";",
					"\tusing ThisClass = " + Interface.Name + ";",
					"\tstatic void StaticRegisterInterfaceNatives(Headless::FClassBuilder& Builder);"
				};
				for (const FFunctionDecl& Function : Interface.Functions)
				{
					const std::string Object = Function.bConst ? "const UObject* " : "UObject* ";
					const std::string Parameters = FormatParameters(Function, EParameterStyle::WithDefaults);
					Lines.push_back("\tstatic " + Function.ReturnType + " Execute_" + Function.Name + "(" + Object + LocalName("O", Function) + (Parameters.empty() ? "" : ", " + Parameters) + ");");
				}
				AddDefaultInterfaceImplementations(Lines, Interface);
				Lines.push_back("\tvirtual UObject* _getUObject() const = 0;");
				Lines.push_back("\tfriend struct Headless::FGeneratedAccess;");
				Lines.push_back("private:");
				Text += JoinMacro(Lines);
			}

			// An interface native event whose _Implementation the I-class did not declare: a virtual that returns
			// the default result, so implementers may override it and those that do not still link.
			static void AddDefaultInterfaceImplementations(std::vector<std::string>& Lines, const FClassDecl& Interface)
			{
				for (const FFunctionDecl& Function : Interface.Functions)
				{
					if (Function.Kind != EFunctionKind::NativeEvent || Function.bImplementationDeclared)
					{
						continue;
					}
					// `return {};` value-initialises like the engine's default result and needs no header: this
					// body is compiled wherever the interface is included, not only in its .gen.cpp.
					const std::string Body = Function.ReturnType == "void" ? "{}" : "{ return {}; }";
					Lines.push_back("\tvirtual " + Function.ReturnType + " " + Function.Name + "_Implementation(" + FormatParameters(Function, EParameterStyle::Unnamed) + ")" + ConstSuffix(Function) + " " + Body);
				}
			}

			const FGeneratorInput& Input;
			std::string Text;
		};

		// ---- .gen.cpp --------------------------------------------------------------------------------------

		class FSourceWriter
		{
		public:
			FSourceWriter(const FGeneratorInput& InInput)
				: Input(InInput)
			{
			}

			std::string Write(const FHeaderInfo& Info)
			{
				Text += "// Written by QuillmoorHeaderTool from " + Input.HeaderFileName + ". Do not edit.\n";
				Text += "#include \"UObject/GeneratedCppIncludes.h\"\n";
				Text += "#include \"" + EscapeForString(Input.HeaderIncludePath) + "\"\n";
				WriteClassLookups(Info);
				for (const FTypeDecl& Type : Info.Types)
				{
					Text += "\n";
					if (const FEnumDecl* Enum = std::get_if<FEnumDecl>(&Type))
					{
						WriteEnum(*Enum);
						continue;
					}
					WriteClass(std::get<FClassDecl>(Type));
				}
				return std::move(Text);
			}

		private:
			void Line(const std::string& LineText)
			{
				Text += LineText + "\n";
			}

			// Properties find the class they point at through Headless::StaticClassOf, which only this file
			// can define: elsewhere the class may be forward-declared only. Written first, so that no
			// registration below uses it before its definition.
			void WriteClassLookups(const FHeaderInfo& Info)
			{
				bool bFirst = true;
				for (const FTypeDecl& Type : Info.Types)
				{
					const FClassDecl* Class = std::get_if<FClassDecl>(&Type);
					if (!Class || (Class->Kind != EClassKind::Class && Class->Kind != EClassKind::Interface))
					{
						continue;
					}
					Text += bFirst ? "\n" : "";
					bFirst = false;
					Line("template<> UClass* Headless::StaticClassOf<" + Class->Name + ">() { return " + Class->Name + "::StaticClass(); }");
				}
			}

			void WriteEnum(const FEnumDecl& Enum)
			{
				const std::string& Name = Enum.Name;
				Line("template<> UEnum* StaticEnum<" + Name + ">()");
				Line("{");
				Line("\tstatic UEnum* Enum = Headless::BuildEnum<" + Name + ">(TEXT(\"" + Name + "\"), {");
				for (const FEnumeratorDecl& Enumerator : Enum.Enumerators)
				{
					const std::string EntryName = Enum.bScoped ? Name + "::" + Enumerator.Name : Enumerator.Name;
					Line("\t\t{ FName(TEXT(\"" + EntryName + "\")), int64(" + Name + "::" + Enumerator.Name + ") },");
				}
				Line(std::string("\t}, ") + (Enum.bScoped ? "true" : "false") + ");");
				Line("\treturn Enum;");
				Line("}");
				Line("static Headless::FAutoRegisterEnum GAutoRegister_" + Name + "(&StaticEnum<" + Name + ">);");
			}

			void WriteClass(const FClassDecl& Class)
			{
				switch (Class.Kind)
				{
				case EClassKind::Struct:
					WriteStruct(Class);
					break;
				case EClassKind::Class:
					WriteObjectClass(Class);
					break;
				case EClassKind::Interface:
					WriteInterface(Class);
					break;
				case EClassKind::NativeInterface:
					WriteNativeInterface(Class);
					break;
				}
			}

			void WriteStruct(const FClassDecl& Struct)
			{
				const std::string& Name = Struct.Name;
				const std::string Super = Struct.Bases.empty() ? "void" : Struct.Bases.front().Type;
				Line("UScriptStruct* " + Name + "::StaticStruct()");
				Line("{");
				Line("\tstatic UScriptStruct* Struct = Headless::FStructBuilder::Build<" + Name + ", " + Super + ">(TEXT(\"" + StripPrefix(Name) + "\"), &" + Name + "::StaticRegisterNatives);");
				Line("\treturn Struct;");
				Line("}");
				Line("void " + Name + "::StaticRegisterNatives(Headless::FStructBuilder& Builder)");
				Line("{");
				WriteProperties(Struct, "static_cast<" + Name + "*>(C)");
				Line("}");
			}

			void WriteInterface(const FClassDecl& Interface)
			{
				const std::string& Name = Interface.Name;
				// Appended rather than "I" + ...: GCC 12 misreads a one-character prefix inserted into a temporary
				// as an overlapping copy (-Wrestrict).
				std::string Native = "I";
				Native += StripPrefix(Name);
				WriteStaticClass(Interface);
				Line("void " + Name + "::StaticRegisterNatives(Headless::FClassBuilder& Builder)");
				Line("{");
				Line("\t" + Native + "::StaticRegisterInterfaceNatives(Builder);");
				Line("}");
				WriteAutoRegister(Interface);
			}

			void WriteObjectClass(const FClassDecl& Class)
			{
				const std::string& Name = Class.Name;
				WriteStaticClass(Class);
				Line("void " + Name + "::StaticRegisterNatives(Headless::FClassBuilder& Builder)");
				Line("{");
				const std::vector<const FBaseDecl*> Interfaces = FindInterfaceBases(Class);
				for (const FBaseDecl* Interface : Interfaces)
				{
					Line("\tBuilder.Interface<" + Interface->Type + ", " + Name + ">();");
				}
				for (const FFunctionDecl& Function : Class.Functions)
				{
					WriteFunctionRegistration(Class, Function);
				}
				WriteProperties(Class, "static_cast<" + Name + "*>(static_cast<UObject*>(C))", !Interfaces.empty() || !Class.Functions.empty());
				Line("}");
				WriteAutoRegister(Class);
				for (const FFunctionDecl& Function : Class.Functions)
				{
					if (Function.IsEvent())
					{
						Text += "\n";
						WriteEventBody(Class, Function);
					}
				}
			}

			void WriteStaticClass(const FClassDecl& Class)
			{
				const std::string& Name = Class.Name;
				Line("UClass* " + Name + "::StaticClass()");
				Line("{");
				Line("\tstatic UClass* Class = Headless::FClassBuilder::Build<" + Name + ">(TEXT(\"" + StripPrefix(Name) + "\"), " + MakeClassFlags(Class) + ", &" + Name + "::StaticRegisterNatives);");
				Line("\treturn Class;");
				Line("}");
			}

			void WriteAutoRegister(const FClassDecl& Class)
			{
				Line("static Headless::FAutoRegisterClass GAutoRegister_" + Class.Name + "(&" + Class.Name + "::StaticClass, TEXT(\"" + StripPrefix(Class.Name) + "\"));");
			}

			void WriteFunctionRegistration(const FClassDecl& Class, const FFunctionDecl& Function)
			{
				const std::string Pointer = "&" + Class.Name + "::" + Function.Name;
				const std::string Arguments = "(TEXT(\"" + Function.Name + "\"), " + MakeFunctionFlags(Function) + ");";
				switch (Function.Kind)
				{
				case EFunctionKind::Plain:
					Line("\tBuilder.Function<" + Pointer + ">" + Arguments);
					break;
				case EFunctionKind::ImplementableEvent:
					Line("\tBuilder.Event<" + Pointer + ">" + Arguments);
					break;
				case EFunctionKind::NativeEvent:
					Line("\tBuilder.NativeEvent<" + Pointer + ", " + Pointer + "_Implementation>" + Arguments);
					break;
				}
			}

			// Self is how a bitfield accessor turns its void* container back into the owning type.
			void WriteProperties(const FClassDecl& Owner, const std::string& Self, bool bBuilderUsed = false)
			{
				if (Owner.Properties.empty() && !bBuilderUsed)
				{
					Line("\t(void)Builder; // nothing reflected here");
					return;
				}
				for (const FPropertyDecl& Property : Owner.Properties)
				{
					const std::string Flags = MakePropertyFlags(Property) + MakeMetaDataArgument(Property);
					if (!Property.bBitfield)
					{
						Line("\tBuilder.Property<&" + Owner.Name + "::" + Property.Name + ">(TEXT(\"" + Property.Name + "\"), " + Flags + ");");
						continue;
					}
					const std::string Getter = "+[](void* C) -> bool { return " + Self + "->" + Property.Name + "; }";
					const std::string Setter = "+[](void* C, bool V) { " + Self + "->" + Property.Name + " = V; }";
					Line("\tBuilder.BoolBitfield(TEXT(\"" + Property.Name + "\"), " + Flags + ", " + Getter + ", " + Setter + ");");
				}
			}

			// The body of a class's BlueprintImplementableEvent or BlueprintNativeEvent: ProcessEvent runs the
			// content override if there is one, else the native _Implementation (nothing for an implementable
			// event), and logs the call.
			void WriteEventBody(const FClassDecl& Class, const FFunctionDecl& Function)
			{
				const std::string Traits = LocalName("FTraits", Function);
				const std::string FunctionName = LocalName("NAME_Function", Function);
				const std::string Parms = LocalName("Parms", Function);
				const std::string Self = Function.bConst ? "const_cast<ThisClass*>(this)->" : "";
				Line("auto " + Class.Name + "::" + Function.Name + "(" + FormatParameters(Function, EParameterStyle::Definition) + ")" + ConstSuffix(Function) + " -> " + Function.ReturnType);
				Line("{");
				Line("\tusing " + Traits + " = Headless::TFunctionTraits<decltype(&" + Class.Name + "::" + Function.Name + ")>;");
				Line("\tstatic const FName " + FunctionName + "(TEXT(\"" + Function.Name + "\"));");
				Line("\t" + Traits + "::FParms " + Parms + " = " + Traits + "::MakeParms(" + JoinParameterNames(Function, "") + ");");
				Line("\t" + Self + "ProcessEvent(FindFunctionChecked(" + FunctionName + "), &" + Parms + ");");
				Line("\t" + Traits + "::CopyOut(" + JoinParameterNames(Function, Parms) + ");");
				Line("\treturn " + Traits + "::Result(" + Parms + ");");
				Line("}");
			}

			void WriteNativeInterface(const FClassDecl& Interface)
			{
				std::string UClassName = "U";
				UClassName += StripPrefix(Interface.Name);
				Line("void " + Interface.Name + "::StaticRegisterInterfaceNatives(Headless::FClassBuilder& Builder)");
				Line("{");
				for (const FFunctionDecl& Function : Interface.Functions)
				{
					WriteInterfaceRegistration(Interface, UClassName, Function);
				}
				if (Interface.Functions.empty())
				{
					Line("\t(void)Builder; // nothing reflected here");
				}
				Line("}");
				for (const FFunctionDecl& Function : Interface.Functions)
				{
					WriteDirectCallTrap(Interface, Function);
					WriteExecute(Interface, UClassName, Function);
				}
			}

			void WriteInterfaceRegistration(const FClassDecl& Interface, const std::string& UClassName, const FFunctionDecl& Function)
			{
				const std::string Pointer = "&" + Interface.Name + "::" + Function.Name;
				const std::string Arguments = "(TEXT(\"" + Function.Name + "\"), " + MakeFunctionFlags(Function) + ");";
				if (Function.Kind == EFunctionKind::NativeEvent)
				{
					Line("\tBuilder.InterfaceEvent<" + UClassName + ", " + Pointer + ", " + Pointer + "_Implementation>" + Arguments);
					return;
				}
				Line("\tBuilder.InterfaceImplementableEvent<" + Pointer + ">" + Arguments);
			}

			// Interface events are only ever called through Execute_, which finds the object's implementation.
			void WriteDirectCallTrap(const FClassDecl& Interface, const FFunctionDecl& Function)
			{
				const std::string UName = StripPrefix(Interface.Name);
				Line("auto " + Interface.Name + "::" + Function.Name + "(" + FormatParameters(Function, EParameterStyle::Unnamed) + ")" + ConstSuffix(Function) + " -> " + Function.ReturnType);
				Line("{");
				Line("\tHeadless::FatalDirectInterfaceCall(TEXT(\"" + UName + "\"), TEXT(\"" + Function.Name + "\"));");
				Line("}");
			}

			void WriteExecute(const FClassDecl& Interface, const std::string& UClassName, const FFunctionDecl& Function)
			{
				const std::string O = LocalName("O", Function);
				const std::string Object = LocalName("Object", Function);
				const std::string Traits = LocalName("FTraits", Function);
				const std::string FunctionName = LocalName("NAME_Function", Function);
				const std::string Parms = LocalName("Parms", Function);
				const std::string Native = LocalName("Interface", Function);
				const std::string Parameters = FormatParameters(Function, EParameterStyle::Definition);
				const std::string Arguments = JoinParameterNames(Function, "");
				Line("auto " + Interface.Name + "::Execute_" + Function.Name + "(" + (Function.bConst ? "const UObject* " : "UObject* ") + O + (Parameters.empty() ? "" : ", " + Parameters) + ") -> " + Function.ReturnType);
				Line("{");
				Line("\tusing " + Traits + " = Headless::TFunctionTraits<decltype(&" + Interface.Name + "::" + Function.Name + ")>;");
				Line("\tstatic const FName " + FunctionName + "(TEXT(\"" + Function.Name + "\"));");
				Line("\tHeadless::CheckInterfaceCall(" + O + ", " + UClassName + "::StaticClass(), TEXT(\"" + Function.Name + "\"));");
				Line("\tUObject* " + Object + " = const_cast<UObject*>(" + O + ");");
				Line("\t" + Traits + "::FParms " + Parms + " = " + Traits + "::MakeParms(" + Arguments + ");");
				Line("\tif (Headless::CallScriptOverride(" + Object + ", " + FunctionName + ", &" + Parms + ", typeid(" + Traits + "::FParms)))");
				Line("\t{");
				Line("\t\t" + Traits + "::CopyOut(" + JoinParameterNames(Function, Parms) + ");");
				Line("\t\treturn " + Traits + "::Result(" + Parms + ");");
				Line("\t}");
				if (Function.Kind == EFunctionKind::NativeEvent)
				{
					Line("\tif (" + Interface.Name + "* " + Native + " = static_cast<" + Interface.Name + "*>(" + Object + "->GetInterfaceAddress(" + UClassName + "::StaticClass())))");
					Line("\t{");
					Line("\t\treturn " + Native + "->" + Function.Name + "_Implementation(" + Arguments + ");");
					Line("\t}");
				}
				Line("\treturn " + Traits + "::DefaultResult();");
				Line("}");
			}

			const FGeneratorInput& Input;
			std::string Text;
		};
	}

	std::string MakeMetaDataArgument(const FPropertyDecl& Property)
	{
		const std::vector<FSpecifier> MetaData = CollectMetaData(Property.Specifiers);
		if (MetaData.empty())
		{
			return std::string();
		}
		std::string Text = ", {";
		for (size_t Index = 0; Index < MetaData.size(); ++Index)
		{
			Text += (Index > 0 ? ", " : "") + std::string("{TEXT(\"") + EscapeForString(MetaData[Index].Key) + "\"), TEXT(\"" +
				EscapeForString(MetaData[Index].Value) + "\")}";
		}
		return Text + "}";
	}

	std::string MakePropertyFlags(const FPropertyDecl& Property)
	{
		std::set<std::string> Flags;
		for (const FSpecifierFlags& Mapping : PropertySpecifierFlags)
		{
			if (HasSpecifier(Property.Specifiers, Mapping.Specifier))
			{
				Flags.insert(Mapping.Flags.begin(), Mapping.Flags.end());
			}
		}
		if (Property.Access != EAccess::Public)
		{
			Flags.insert("CPF_Protected");
		}
		if (Property.Access == EAccess::Private)
		{
			Flags.insert("CPF_NativeAccessSpecifierPrivate");
		}
		std::vector<std::string> Ordered;
		for (const char* Flag : PropertyFlagOrder)
		{
			if (Flags.count(Flag) > 0)
			{
				Ordered.push_back(Flag);
			}
		}
		return FormatFlags("EPropertyFlags", "CPF_None", Ordered);
	}

	std::string MakeFunctionFlags(const FFunctionDecl& Function)
	{
		std::vector<std::string> Flags;
		if (Function.bStatic)
		{
			Flags.push_back("FUNC_Static");
		}
		const bool bPure = HasSpecifier(Function.Specifiers, "BlueprintPure");
		if (bPure || HasSpecifier(Function.Specifiers, "BlueprintCallable"))
		{
			Flags.push_back("FUNC_BlueprintCallable");
		}
		if (bPure)
		{
			Flags.push_back("FUNC_BlueprintPure");
		}
		switch (Function.Access)
		{
		case EAccess::Public:
			Flags.push_back("FUNC_Public");
			break;
		case EAccess::Protected:
			Flags.push_back("FUNC_Protected");
			break;
		case EAccess::Private:
			Flags.push_back("FUNC_Private");
			break;
		}
		if (Function.bConst)
		{
			Flags.push_back("FUNC_Const");
		}
		return FormatFlags("EFunctionFlags", "FUNC_None", Flags);
	}

	std::string MakeClassFlags(const FClassDecl& Class)
	{
		if (Class.Kind == EClassKind::Interface)
		{
			return "EClassFlags(CLASS_Interface | CLASS_Abstract)";
		}
		return HasSpecifier(Class.Specifiers, "Abstract") ? "EClassFlags(CLASS_Abstract)" : "EClassFlags(CLASS_None)";
	}

	FGeneratedCode GenerateCode(const FHeaderInfo& Info, const FGeneratorInput& Input)
	{
		FGeneratedCode Code;
		Code.Header = FHeaderWriter(Input).Write(Info);
		Code.Source = FSourceWriter(Input).Write(Info);
		return Code;
	}
}
