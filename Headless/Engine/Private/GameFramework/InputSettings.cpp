/*
 * Turns the action and axis lines of the input config into key mappings, and keeps them in two
 * arrays that can be searched by name and edited at run time. Each line is first split into name
 * and value pairs, from which the parsers pick the fields they know. The constructor loads the
 * arrays, and callers share the class's default object. Edits touch only these arrays; nothing
 * here writes them back to the config.
 */
#include "GameFramework/InputSettings.h"

#include "Headless/ProjectConfig.h"
#include "Logging/LogMacros.h"

DEFINE_LOG_CATEGORY_STATIC(LogInputSettings, Log, All);

namespace
{
	const TCHAR* const InputSettingsSection = TEXT("/Script/Engine.InputSettings");

	// "(ActionName="Attack",bShift=False,Key=LeftMouseButton)" as name and value pairs. Names in the project
	// hold spaces and slashes but never commas.
	TMap<FString, FString> ParseStructFields(const FString& Text)
	{
		TMap<FString, FString> Fields;
		FString Inner = Text.TrimStartAndEnd();
		// Strips the brackets only as a pair: "(a=1)" has 5 characters, and the 3 from index 1 are
		// "a=1".
		if (Inner.StartsWith(TEXT("(")) && Inner.EndsWith(TEXT(")")))
		{
			Inner = Inner.Mid(1, Inner.Len() - 2);
		}
		TArray<FString> Pairs;
		// True drops empty pieces, so a trailing comma adds no field.
		Inner.ParseIntoArray(Pairs, TEXT(","), true);
		for (const FString& Pair : Pairs)
		{
			FString Name;
			FString Value;
			// A piece without an equals sign is skipped.
			if (Pair.Split(TEXT("="), &Name, &Value))
			{
				// Spaces go before quotes, since quotes are only recognised at the ends of the
				// text. A name that occurs twice keeps its last value.
				Fields.Add(Name.TrimStartAndEnd(), Value.TrimStartAndEnd().TrimQuotes());
			}
		}
		return Fields;
	}

	// An absent field and an empty one look the same to the caller.
	FString FieldOf(const TMap<FString, FString>& Fields, const TCHAR* Name)
	{
		const FString* Value = Fields.Find(FString(Name));
		return Value ? *Value : FString();
	}

	FInputActionKeyMapping ParseActionMapping(const FString& Text)
	{
		const TMap<FString, FString> Fields = ParseStructFields(Text);
		FInputActionKeyMapping Mapping;
		Mapping.ActionName = FName(*FieldOf(Fields, TEXT("ActionName")));
		Mapping.Key = FKey(FName(*FieldOf(Fields, TEXT("Key"))));
		// An absent modifier reads as false, so a line need only name those it uses.
		Mapping.bShift = FieldOf(Fields, TEXT("bShift")).ToBool();
		Mapping.bCtrl = FieldOf(Fields, TEXT("bCtrl")).ToBool();
		Mapping.bAlt = FieldOf(Fields, TEXT("bAlt")).ToBool();
		Mapping.bCmd = FieldOf(Fields, TEXT("bCmd")).ToBool();
		return Mapping;
	}

	// False, with the engine's warning, for a scale that is not a finite number.
	bool ParseAxisMapping(const FString& Text, FInputAxisKeyMapping& OutMapping)
	{
		const TMap<FString, FString> Fields = ParseStructFields(Text);
		OutMapping.AxisName = FName(*FieldOf(Fields, TEXT("AxisName")));
		OutMapping.Key = FKey(FName(*FieldOf(Fields, TEXT("Key"))));
		const FString Scale = FieldOf(Fields, TEXT("Scale"));
		// Without a scale the key counts at its full value of 1; a negative scale reverses the
		// axis.
		OutMapping.Scale = Scale.IsEmpty() ? 1.f : FCString::Atof(*Scale);
		if (!FMath::IsFinite(OutMapping.Scale))
		{
			UE_LOG(LogInputSettings, Warning, TEXT("Axis mapping %s of key %s has a scale of '%s', which is not a finite number: mapping ignored"),
				   *OutMapping.AxisName.ToString(), *OutMapping.Key.ToString(), *Scale);
			return false;
		}
		return true;
	}
}

// Appends in config order and leaves entries already in the arrays alone. A rejected axis line is
// dropped without stopping the lines after it.
void Headless::ReadInputMappings(const FConfigFile& Config, TArray<FInputActionKeyMapping>& OutActionMappings,
								 TArray<FInputAxisKeyMapping>& OutAxisMappings)
{
	for (const FString& Text : Config.GetArray(InputSettingsSection, TEXT("ActionMappings")))
	{
		OutActionMappings.Add(ParseActionMapping(Text));
	}
	for (const FString& Text : Config.GetArray(InputSettingsSection, TEXT("AxisMappings")))
	{
		FInputAxisKeyMapping Mapping;
		if (ParseAxisMapping(Text, Mapping))
		{
			OutAxisMappings.Add(Mapping);
		}
	}
}

UInputSettings::UInputSettings()
{
	LoadMappingsFromConfig();
}

UInputSettings* UInputSettings::GetInputSettings()
{
	// The default object is one per class, so a change made through this pointer is seen by later
	// callers.
	return GetMutableDefault<UInputSettings>();
}

void UInputSettings::LoadMappingsFromConfig()
{
	// Adds to what the arrays already hold, so calling this again would enter each config mapping
	// a second time.
	Headless::ReadInputMappings(Headless::GetInputConfig(), ActionMappings, AxisMappings);
}

void UInputSettings::GetActionMappingByName(const FName InActionName, TArray<FInputActionKeyMapping>& OutMappings) const
{
	// Earlier contents of the output are discarded. One action may have several keys, and each
	// matching mapping is returned.
	OutMappings.Reset();
	for (const FInputActionKeyMapping& Mapping : ActionMappings)
	{
		if (Mapping.ActionName == InActionName)
		{
			OutMappings.Add(Mapping);
		}
	}
}

void UInputSettings::GetAxisMappingByName(const FName InAxisName, TArray<FInputAxisKeyMapping>& OutMappings) const
{
	OutMappings.Reset();
	for (const FInputAxisKeyMapping& Mapping : AxisMappings)
	{
		if (Mapping.AxisName == InAxisName)
		{
			OutMappings.Add(Mapping);
		}
	}
}

void UInputSettings::GetActionNames(TArray<FName>& ActionNames) const
{
	ActionNames.Reset();
	for (const FInputActionKeyMapping& Mapping : ActionMappings)
	{
		// An action bound to three keys is listed once, at the place of its first mapping.
		ActionNames.AddUnique(Mapping.ActionName);
	}
}

void UInputSettings::GetAxisNames(TArray<FName>& AxisNames) const
{
	AxisNames.Reset();
	for (const FInputAxisKeyMapping& Mapping : AxisMappings)
	{
		AxisNames.AddUnique(Mapping.AxisName);
	}
}

void UInputSettings::AddActionMapping(const FInputActionKeyMapping& KeyMapping, bool /*bForceRebuildKeymaps*/)
{
	// Duplicates are not checked for: adding the same mapping twice stores it twice, and one
	// removal takes out both.
	ActionMappings.Add(KeyMapping);
}

void UInputSettings::AddAxisMapping(const FInputAxisKeyMapping& KeyMapping, bool /*bForceRebuildKeymaps*/)
{
	AxisMappings.Add(KeyMapping);
}

void UInputSettings::RemoveActionMapping(const FInputActionKeyMapping& KeyMapping, bool /*bForceRebuildKeymaps*/)
{
	// Only name and key are compared, not the modifiers. Removing "Attack" on the left mouse
	// button also removes its Shift variant on that button.
	ActionMappings.RemoveAll([&KeyMapping](const FInputActionKeyMapping& Mapping)
		{ return Mapping.ActionName == KeyMapping.ActionName && Mapping.Key == KeyMapping.Key; });
}

void UInputSettings::RemoveAxisMapping(const FInputAxisKeyMapping& KeyMapping, bool /*bForceRebuildKeymaps*/)
{
	// The scale is not compared, so mappings of one axis and key with scales 1 and -1 both go.
	AxisMappings.RemoveAll([&KeyMapping](const FInputAxisKeyMapping& Mapping)
		{ return Mapping.AxisName == KeyMapping.AxisName && Mapping.Key == KeyMapping.Key; });
}
