/*
 * Builds the table of collision channels and profiles and answers lookups by name, index or
 * channel. On first use GetSettings constructs one FCollisionSettings, which takes the built-in
 * channels, adds the project's channels from the engine config, then parses the built-in profiles
 * and finally the project's. That order matters: a profile starts from the default responses and
 * resolves channel names against the channels known at that moment. The UCollisionProfile methods
 * hold no data of their own and read this shared table, which stays constant once built.
 */
#include "Engine/CollisionProfile.h"

#include "Headless/ProjectConfig.h"
#include <string>
#include <string_view>

// "Custom" and "DefaultProjectile" have no entry in BuiltInProfiles, so looking them up finds
// nothing unless the project's config defines them.
const FName UCollisionProfile::CustomCollisionProfileName(TEXT("Custom"));
const FName UCollisionProfile::NoCollision_ProfileName(TEXT("NoCollision"));
const FName UCollisionProfile::BlockAll_ProfileName(TEXT("BlockAll"));
const FName UCollisionProfile::BlockAllDynamic_ProfileName(TEXT("BlockAllDynamic"));
const FName UCollisionProfile::PhysicsActor_ProfileName(TEXT("PhysicsActor"));
const FName UCollisionProfile::Pawn_ProfileName(TEXT("Pawn"));
const FName UCollisionProfile::Vehicle_ProfileName(TEXT("Vehicle"));
const FName UCollisionProfile::DefaultProjectile_ProfileName(TEXT("DefaultProjectile"));

namespace
{
	// The engine's own profiles, in the config syntax the project uses. The built-ins list every built-in
	// channel they change, so the project's channels keep their own default response in them.
	const char* const BuiltInProfiles[] = {
		R"((Name="NoCollision",CollisionEnabled=NoCollision,ObjectTypeName="WorldStatic",CustomResponses=((Channel="WorldStatic",Response=ECR_Ignore),(Channel="WorldDynamic",Response=ECR_Ignore),(Channel="Pawn",Response=ECR_Ignore),(Channel="Visibility",Response=ECR_Ignore),(Channel="Camera",Response=ECR_Ignore),(Channel="PhysicsBody",Response=ECR_Ignore),(Channel="Vehicle",Response=ECR_Ignore),(Channel="Destructible",Response=ECR_Ignore)),HelpMessage="No collision"))",
		R"((Name="BlockAll",CollisionEnabled=QueryAndPhysics,ObjectTypeName="WorldStatic",CustomResponses=(),HelpMessage="WorldStatic object that blocks all actors by default."))",
		R"((Name="OverlapAll",CollisionEnabled=QueryOnly,ObjectTypeName="WorldStatic",CustomResponses=((Channel="WorldStatic",Response=ECR_Overlap),(Channel="WorldDynamic",Response=ECR_Overlap),(Channel="Pawn",Response=ECR_Overlap),(Channel="Visibility",Response=ECR_Overlap),(Channel="Camera",Response=ECR_Overlap),(Channel="PhysicsBody",Response=ECR_Overlap),(Channel="Vehicle",Response=ECR_Overlap),(Channel="Destructible",Response=ECR_Overlap)),HelpMessage="WorldStatic object that overlaps all actors by default."))",
		R"((Name="BlockAllDynamic",CollisionEnabled=QueryAndPhysics,ObjectTypeName="WorldDynamic",CustomResponses=(),HelpMessage="WorldDynamic object that blocks all actors by default."))",
		R"((Name="OverlapAllDynamic",CollisionEnabled=QueryOnly,ObjectTypeName="WorldDynamic",CustomResponses=((Channel="WorldStatic",Response=ECR_Overlap),(Channel="WorldDynamic",Response=ECR_Overlap),(Channel="Pawn",Response=ECR_Overlap),(Channel="Visibility",Response=ECR_Overlap),(Channel="Camera",Response=ECR_Overlap),(Channel="PhysicsBody",Response=ECR_Overlap),(Channel="Vehicle",Response=ECR_Overlap),(Channel="Destructible",Response=ECR_Overlap)),HelpMessage="WorldDynamic object that overlaps all actors by default."))",
		R"((Name="IgnoreOnlyPawn",CollisionEnabled=QueryOnly,ObjectTypeName="WorldDynamic",CustomResponses=((Channel="Pawn",Response=ECR_Ignore),(Channel="Vehicle",Response=ECR_Ignore)),HelpMessage="WorldDynamic object that ignores Pawn and Vehicle."))",
		R"((Name="OverlapOnlyPawn",CollisionEnabled=QueryOnly,ObjectTypeName="WorldDynamic",CustomResponses=((Channel="Pawn",Response=ECR_Overlap),(Channel="Vehicle",Response=ECR_Overlap),(Channel="Camera",Response=ECR_Ignore)),HelpMessage="WorldDynamic object that overlaps Pawn, Camera, and Vehicle."))",
		R"((Name="Pawn",CollisionEnabled=QueryAndPhysics,ObjectTypeName="Pawn",CustomResponses=((Channel="Visibility",Response=ECR_Ignore)),HelpMessage="Pawn object."))",
		R"((Name="Spectator",CollisionEnabled=QueryOnly,ObjectTypeName="Pawn",CustomResponses=((Channel="WorldStatic",Response=ECR_Block),(Channel="WorldDynamic",Response=ECR_Ignore),(Channel="Pawn",Response=ECR_Ignore),(Channel="Visibility",Response=ECR_Ignore),(Channel="Camera",Response=ECR_Ignore),(Channel="PhysicsBody",Response=ECR_Ignore),(Channel="Vehicle",Response=ECR_Ignore),(Channel="Destructible",Response=ECR_Ignore)),HelpMessage="Pawn object that ignores all other actors except WorldStatic."))",
		R"((Name="CharacterMesh",CollisionEnabled=QueryOnly,ObjectTypeName="Pawn",CustomResponses=((Channel="Pawn",Response=ECR_Ignore),(Channel="Vehicle",Response=ECR_Ignore),(Channel="Visibility",Response=ECR_Ignore)),HelpMessage="Pawn object that is used for Character Mesh."))",
		R"((Name="PhysicsActor",CollisionEnabled=QueryAndPhysics,ObjectTypeName="PhysicsBody",CustomResponses=(),HelpMessage="Simulating actors."))",
		R"((Name="Destructible",CollisionEnabled=QueryAndPhysics,ObjectTypeName="Destructible",CustomResponses=(),HelpMessage="Destructible actors."))",
		R"((Name="InvisibleWall",CollisionEnabled=QueryAndPhysics,ObjectTypeName="WorldStatic",CustomResponses=((Channel="Visibility",Response=ECR_Ignore)),HelpMessage="WorldStatic object that is invisible."))",
		R"((Name="InvisibleWallDynamic",CollisionEnabled=QueryAndPhysics,ObjectTypeName="WorldDynamic",CustomResponses=((Channel="Visibility",Response=ECR_Ignore)),HelpMessage="WorldDynamic object that is invisible."))",
		R"((Name="Trigger",CollisionEnabled=QueryOnly,ObjectTypeName="WorldDynamic",CustomResponses=((Channel="WorldStatic",Response=ECR_Overlap),(Channel="WorldDynamic",Response=ECR_Overlap),(Channel="Pawn",Response=ECR_Overlap),(Channel="Visibility",Response=ECR_Ignore),(Channel="Camera",Response=ECR_Overlap),(Channel="PhysicsBody",Response=ECR_Overlap),(Channel="Vehicle",Response=ECR_Overlap),(Channel="Destructible",Response=ECR_Overlap)),HelpMessage="WorldDynamic object that is used for trigger."))",
		R"((Name="Ragdoll",CollisionEnabled=QueryAndPhysics,ObjectTypeName="PhysicsBody",CustomResponses=((Channel="Pawn",Response=ECR_Ignore),(Channel="Visibility",Response=ECR_Ignore)),HelpMessage="Simulating Skeletal Mesh Component."))",
		R"((Name="Vehicle",CollisionEnabled=QueryAndPhysics,ObjectTypeName="Vehicle",CustomResponses=(),HelpMessage="Vehicle object that blocks Vehicle, WorldStatic, and WorldDynamic."))",
		R"((Name="UI",CollisionEnabled=QueryOnly,ObjectTypeName="WorldDynamic",CustomResponses=((Channel="WorldStatic",Response=ECR_Overlap),(Channel="WorldDynamic",Response=ECR_Overlap),(Channel="Pawn",Response=ECR_Overlap),(Channel="Visibility",Response=ECR_Block),(Channel="Camera",Response=ECR_Overlap),(Channel="PhysicsBody",Response=ECR_Overlap),(Channel="Vehicle",Response=ECR_Overlap),(Channel="Destructible",Response=ECR_Overlap)),HelpMessage="WorldStatic object that overlaps all actors by default."))",
	};

	// One row of the fixed channel table; bTraceType decides whether the channel is counted among
	// the trace types or the object types.
	struct FBuiltInChannel
	{
		ECollisionChannel Channel;
		const TCHAR* Name;
		bool bTraceType;
	};

	// Object channels first, as the engine orders its object type queries.
	const FBuiltInChannel BuiltInChannels[] = {
		{ECC_WorldStatic, TEXT("WorldStatic"), false}, {ECC_WorldDynamic, TEXT("WorldDynamic"), false},
		{ECC_Pawn, TEXT("Pawn"), false},			   {ECC_Visibility, TEXT("Visibility"), true},
		{ECC_Camera, TEXT("Camera"), true},			   {ECC_PhysicsBody, TEXT("PhysicsBody"), false},
		{ECC_Vehicle, TEXT("Vehicle"), false},		   {ECC_Destructible, TEXT("Destructible"), false},
	};

	// "Key=Value,Key=(...),Key="..."" inside one pair of parentheses, split at the top level.
	TMap<FString, FString> ParseStructText(std::string_view Text)
	{
		// For (Name="A",List=((X=1),(Y=2))) the outer parentheses are dropped and two fields come
		// out: Name with A, and List with ((X=1),(Y=2)). The comma between the inner items sits at
		// depth 1 and so does not split. Nested values stay as text for a later parse.
		TMap<FString, FString> Fields;
		while (!Text.empty() && (Text.front() == ' ' || Text.front() == '\t'))
		{
			Text.remove_prefix(1);
		}
		// Text that does not open with a parenthesis gives an empty map, which AddChannel and
		// AddProfile then ignore because their required field is absent.
		if (Text.size() < 2 || Text.front() != '(')
		{
			return Fields;
		}
		// Cuts at the last closing parenthesis, so anything after it on the line is dropped.
		Text = Text.substr(1, Text.rfind(')') - 1);
		int32 Depth = 0;
		bool bInQuotes = false;
		size_t PieceStart = 0;
		const auto AddPiece = [&Fields, &Text](size_t Start, size_t End)
		{
			const std::string_view Piece = Text.substr(Start, End - Start);
			// Only the first '=' separates key from value, so a nested list keeps its own '='
			// signs. A piece without one is skipped.
			const size_t Equals = Piece.find('=');
			if (Equals == std::string_view::npos)
			{
				return;
			}
			const FString Key = FString(std::string(Piece.substr(0, Equals))).TrimStartAndEnd();
			// Spaces go before quotes, so that the quotes are at the ends when they are trimmed.
			const FString Value = FString(std::string(Piece.substr(Equals + 1))).TrimStartAndEnd().TrimQuotes();
			Fields.Add(Key, Value);
		};
		for (size_t Index = 0; Index < Text.size(); ++Index)
		{
			const char Char = Text[Index];
			if (Char == '"')
			{
				// Commas and parentheses inside quotes are plain text, which lets a help message
				// contain them.
				bInQuotes = !bInQuotes;
			}
			else if (!bInQuotes && Char == '(')
			{
				++Depth;
			}
			else if (!bInQuotes && Char == ')')
			{
				--Depth;
			}
			else if (!bInQuotes && Depth == 0 && Char == ',')
			{
				AddPiece(PieceStart, Index);
				PieceStart = Index + 1;
			}
		}
		// The last field has no comma after it, so it is added here.
		AddPiece(PieceStart, Text.size());
		return Fields;
	}

	// "((a),(b))" -> "(a)", "(b)".
	TArray<FString> ParseStructList(const FString& ListText)
	{
		// Traced on "((a),(b))": the second '(' brings the depth to 2 and starts an item at index
		// 1; the ')' at index 3 is met at depth 2 and closes "(a)". The same happens for "(b)",
		// and the last ')' is met at depth 1 and adds nothing. "()" never reaches depth 2 and
		// gives an empty list.
		TArray<FString> Items;
		const std::string& Text = ListText.ToStd();
		int32 Depth = 0;
		size_t ItemStart = 0;
		for (size_t Index = 0; Index < Text.size(); ++Index)
		{
			if (Text[Index] == '(')
			{
				if (++Depth == 2)
				{
					ItemStart = Index;
				}
			}
			else if (Text[Index] == ')' && Depth-- == 2)
			{
				Items.Add(FString(Text.substr(ItemStart, Index - ItemStart + 1)));
			}
		}
		return Items;
	}

	// Any text other than the ignore and overlap names counts as block.
	ECollisionResponse ParseResponse(const FString& Text)
	{
		if (Text == TEXT("ECR_Ignore"))
		{
			return ECR_Ignore;
		}
		return Text == TEXT("ECR_Overlap") ? ECR_Overlap : ECR_Block;
	}

	// Text that matches none of the three names compared here, "QueryAndPhysics" included, gives
	// QueryAndPhysics.
	ECollisionEnabled::Type ParseCollisionEnabled(const FString& Text)
	{
		if (Text == TEXT("NoCollision"))
		{
			return ECollisionEnabled::NoCollision;
		}
		if (Text == TEXT("QueryOnly"))
		{
			return ECollisionEnabled::QueryOnly;
		}
		return Text == TEXT("PhysicsOnly") ? ECollisionEnabled::PhysicsOnly : ECollisionEnabled::QueryAndPhysics;
	}

	// "ECC_GameTraceChannel3" -> its slot.
	bool ParseChannelEnumName(const FString& Text, ECollisionChannel& OutChannel)
	{
		const FString Prefix(TEXT("ECC_GameTraceChannel"));
		if (!Text.StartsWith(Prefix))
		{
			return false;
		}
		// "ECC_GameTraceChannel3" leaves "3", which becomes ECC_GameTraceChannel1 + 2. Text that
		// is not a number converts to 0 and is turned away by the range check, as is anything
		// above 18.
		const int32 Number = FCString::Atoi(*Text.Mid(Prefix.Len()));
		if (Number < 1 || Number > 18)
		{
			return false;
		}
		OutChannel = ECollisionChannel(ECC_GameTraceChannel1 + Number - 1);
		return true;
	}

	// The whole collision setup, filled by its constructor. Channels is the master list; the two
	// per-kind arrays are derived from it and must keep its order, because IndexOfChannel counts
	// through Channels while NthChannel reads the arrays.
	struct FCollisionSettings
	{
		TArray<FCustomChannelSetup> Channels;
		// The channels of each kind in order, so that the n-th trace or object type is one read: cursor traces
		// convert their trace type every frame.
		TArray<ECollisionChannel> TraceTypeChannels;
		TArray<ECollisionChannel> ObjectTypeChannels;
		TArray<FCollisionResponseTemplate> Profiles;
		FCollisionResponseContainer DefaultResponses;

		FCollisionSettings()
		{
			for (const FBuiltInChannel& BuiltIn : BuiltInChannels)
			{
				FCustomChannelSetup Setup;
				Setup.Channel = BuiltIn.Channel;
				Setup.Name = FName(BuiltIn.Name);
				Setup.bTraceType = BuiltIn.bTraceType;
				// Among the built-in channels only WorldStatic is marked as a static object.
				Setup.bStaticObject = BuiltIn.Channel == ECC_WorldStatic;
				Channels.Add(Setup);
			}
			const Headless::FConfigFile& Config = Headless::GetEngineConfig();
			const FString Section(TEXT("/Script/Engine.CollisionProfile"));
			// The project's channels come before any profile, so that even the built-in profiles
			// carry the project's default responses and profiles can refer to the project's
			// channels by name.
			for (const FString& Line : Config.GetArray(Section, TEXT("DefaultChannelResponses")))
			{
				AddChannel(ParseStructText(Line.ToStd()));
			}
			for (const char* Profile : BuiltInProfiles)
			{
				AddProfile(ParseStructText(Profile));
			}
			// Read after the built-ins, so a project profile with a built-in's name replaces it.
			for (const FString& Line : Config.GetArray(Section, TEXT("Profiles")))
			{
				AddProfile(ParseStructText(Line.ToStd()));
			}
			// Runs once Channels is complete, splitting it by kind without changing the order.
			for (const FCustomChannelSetup& Setup : Channels)
			{
				(Setup.bTraceType ? TraceTypeChannels : ObjectTypeChannels).Add(Setup.Channel);
			}
		}

		// Adds one project channel. Only the ECC_GameTraceChannel names are accepted, so a line
		// that names a built-in channel, or none, is ignored. An absent response means block, and
		// absent flags mean false.
		void AddChannel(const TMap<FString, FString>& Fields)
		{
			const FString* ChannelText = Fields.Find(TEXT("Channel"));
			FCustomChannelSetup Setup;
			if (!ChannelText || !ParseChannelEnumName(*ChannelText, Setup.Channel))
			{
				return;
			}
			const FString* Response = Fields.Find(TEXT("DefaultResponse"));
			const FString* TraceType = Fields.Find(TEXT("bTraceType"));
			const FString* StaticObject = Fields.Find(TEXT("bStaticObject"));
			const FString* Name = Fields.Find(TEXT("Name"));
			Setup.DefaultResponse = Response ? ParseResponse(*Response) : ECR_Block;
			Setup.bTraceType = TraceType && TraceType->ToBool();
			Setup.bStaticObject = StaticObject && StaticObject->ToBool();
			Setup.Name = Name ? FName(*Name) : FName();
			Channels.Add(Setup);
			// Profiles added from now on copy this response as their starting point.
			DefaultResponses.SetResponse(Setup.Channel, Setup.DefaultResponse);
		}

		// Turns one parsed line into a profile. Name is the only required field; for other absent
		// fields the template keeps the value it already has.
		void AddProfile(const TMap<FString, FString>& Fields)
		{
			const FString* Name = Fields.Find(TEXT("Name"));
			if (!Name)
			{
				return;
			}
			FCollisionResponseTemplate Template;
			Template.Name = FName(*Name);
			// Has to come before the custom responses, which only overwrite the channels they
			// list. A profile with an empty list therefore responds exactly as the defaults do.
			Template.ResponseToChannels = DefaultResponses;
			if (const FString* Enabled = Fields.Find(TEXT("CollisionEnabled")))
			{
				Template.CollisionEnabled = ParseCollisionEnabled(*Enabled);
			}
			if (const FString* ObjectTypeName = Fields.Find(TEXT("ObjectTypeName")))
			{
				Template.ObjectTypeName = FName(*ObjectTypeName);
				// An unknown name leaves ObjectType at the template's initial value, though
				// ObjectTypeName still records the text.
				FindChannel(Template.ObjectTypeName, Template.ObjectType);
			}
			if (const FString* CanModify = Fields.Find(TEXT("bCanModify")))
			{
				Template.bCanModify = CanModify->ToBool();
			}
			if (const FString* Help = Fields.Find(TEXT("HelpMessage")))
			{
				Template.HelpMessage = *Help;
			}
			if (const FString* Responses = Fields.Find(TEXT("CustomResponses")))
			{
				ApplyResponses(*Responses, Template.ResponseToChannels);
			}
			// Names stay unique, with the latest definition winning. The replacement goes to the
			// end of the list, so redefining a profile also changes the indices GetProfileByIndex
			// uses.
			Profiles.RemoveAll([&Template](const FCollisionResponseTemplate& Existing) { return Existing.Name == Template.Name; });
			Profiles.Add(Template);
		}

		// Overwrites the listed channels one by one: IgnoreOnlyPawn's two entries change Pawn and
		// Vehicle and leave the rest as copied from the defaults. If a channel is listed twice,
		// the later entry wins.
		void ApplyResponses(const FString& ListText, FCollisionResponseContainer& Responses) const
		{
			for (const FString& Item : ParseStructList(ListText))
			{
				const TMap<FString, FString> Fields = ParseStructText(Item.ToStd());
				const FString* ChannelName = Fields.Find(TEXT("Channel"));
				const FString* Response = Fields.Find(TEXT("Response"));
				ECollisionChannel Channel;
				// An entry that lacks a field or names an unknown channel is skipped, and the
				// remaining entries still apply.
				if (ChannelName && Response && FindChannel(FName(*ChannelName), Channel))
				{
					Responses.SetResponse(Channel, ParseResponse(*Response));
				}
			}
		}

		// The first match wins, so a built-in channel is found before a project channel of the
		// same name. OutChannel is untouched when nothing matches.
		bool FindChannel(FName Name, ECollisionChannel& OutChannel) const
		{
			for (const FCustomChannelSetup& Setup : Channels)
			{
				if (Setup.Name == Name)
				{
					OutChannel = Setup.Channel;
					return true;
				}
			}
			return false;
		}

		// The built-ins keep the engine's order; the project's channels follow in file order.
		ECollisionChannel NthChannel(bool bTraceType, int32 Index) const
		{
			const TArray<ECollisionChannel>& OfKind = bTraceType ? TraceTypeChannels : ObjectTypeChannels;
			// Indices count within one kind: trace type 0 is Visibility and 1 is Camera, so the
			// project's first trace channel is 2. Object types 0 to 5 are built in, so its first
			// object channel is 6. An index out of range gives ECC_MAX.
			return OfKind.IsValidIndex(Index) ? OfKind[Index] : ECC_MAX;
		}

		// The reverse of NthChannel. Channels of the other kind are skipped without being counted:
		// PhysicsBody is sixth in Channels but has object index 3, as Visibility and Camera do not
		// count. A channel of the wrong kind gives INDEX_NONE.
		int32 IndexOfChannel(bool bTraceType, ECollisionChannel Channel) const
		{
			int32 Index = 0;
			for (const FCustomChannelSetup& Setup : Channels)
			{
				if (Setup.bTraceType != bTraceType)
				{
					continue;
				}
				if (Setup.Channel == Channel)
				{
					return Index;
				}
				++Index;
			}
			return INDEX_NONE;
		}
	};

	const FCollisionSettings& GetSettings()
	{
		// Built on the first call and kept until the program ends, so the config is read once and
		// references into the table remain valid.
		static const FCollisionSettings Settings;
		return Settings;
	}
}

// Returns the same container as UCollisionProfile::GetDefaultResponses, with the project's channel
// defaults applied.
const FCollisionResponseContainer& FCollisionResponseContainer::GetDefaultResponseContainer()
{
	return GetSettings().DefaultResponses;
}

// The class default object serves as the shared instance.
UCollisionProfile* UCollisionProfile::Get()
{
	return GetMutableDefault<UCollisionProfile>();
}

// Copies the profile out, so the caller may change its copy without affecting the table.
// OutTemplate is left alone on failure.
bool UCollisionProfile::GetProfileTemplate(FName ProfileName, FCollisionResponseTemplate& OutTemplate) const
{
	const FCollisionResponseTemplate* Found = FindProfile(ProfileName);
	if (!Found)
	{
		return false;
	}
	OutTemplate = *Found;
	return true;
}

// Searches linearly and returns a pointer into the shared table, or null for an unknown name.
// Callers can keep the pointer, since the table is not modified after construction.
const FCollisionResponseTemplate* UCollisionProfile::FindProfile(FName ProfileName) const
{
	for (const FCollisionResponseTemplate& Template : GetSettings().Profiles)
	{
		if (Template.Name == ProfileName)
		{
			return &Template;
		}
	}
	return nullptr;
}

int32 UCollisionProfile::GetNumOfProfiles() const
{
	return GetSettings().Profiles.Num();
}

// Indices follow the order in which profiles were added; an invalid one gives null.
const FCollisionResponseTemplate* UCollisionProfile::GetProfileByIndex(int32 Index) const
{
	const TArray<FCollisionResponseTemplate>& Profiles = GetSettings().Profiles;
	return Profiles.IsValidIndex(Index) ? &Profiles[Index] : nullptr;
}

// ContainerIndex is the channel's enum value, not its position in Channels. A slot that no channel
// was set up for gives NAME_None.
FName UCollisionProfile::ReturnChannelNameFromContainerIndex(int32 ContainerIndex) const
{
	for (const FCustomChannelSetup& Setup : GetSettings().Channels)
	{
		if (Setup.Channel == ContainerIndex)
		{
			return Setup.Name;
		}
	}
	return NAME_None;
}

bool UCollisionProfile::ReturnContainerIndexFromChannelName(FName ChannelName, ECollisionChannel& OutChannel) const
{
	return GetSettings().FindChannel(ChannelName, OutChannel);
}

// Index is zero-based within the chosen kind, and ECC_MAX marks one that does not exist.
ECollisionChannel UCollisionProfile::ConvertToCollisionChannel(bool bTraceType, int32 Index) const
{
	return GetSettings().NthChannel(bTraceType, Index);
}

// A trace channel, or one that was never set up, gives ObjectTypeQuery_MAX; otherwise
// ConvertToCollisionChannel(false, ...) turns the result back into the channel.
EObjectTypeQuery UCollisionProfile::ConvertToObjectType(ECollisionChannel CollisionChannel) const
{
	const int32 Index = GetSettings().IndexOfChannel(false, CollisionChannel);
	return Index == INDEX_NONE ? ObjectTypeQuery_MAX : EObjectTypeQuery(Index);
}

// The counterpart for trace channels: Camera gives index 1, while an object channel such as Pawn
// gives TraceTypeQuery_MAX.
ETraceTypeQuery UCollisionProfile::ConvertToTraceType(ECollisionChannel CollisionChannel) const
{
	const int32 Index = GetSettings().IndexOfChannel(true, CollisionChannel);
	return Index == INDEX_NONE ? TraceTypeQuery_MAX : ETraceTypeQuery(Index);
}

const FCollisionResponseContainer& UCollisionProfile::GetDefaultResponses() const
{
	return GetSettings().DefaultResponses;
}
