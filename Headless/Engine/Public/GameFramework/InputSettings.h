#pragma once

#include "CoreMinimal.h"
#include "GameFramework/PlayerInput.h"
#include "UObject/Object.h"
#include "InputSettings.generated.h"

// The project's input mappings, read from Config/DefaultInput.ini ([/Script/Engine.InputSettings]).
UCLASS(Config = Input, DefaultConfig)
class UInputSettings : public UObject
{
	GENERATED_BODY()

public:
	UInputSettings();

	static UInputSettings* GetInputSettings();

	UPROPERTY(Config, EditAnywhere, Category = "Bindings")
	TArray<FInputActionKeyMapping> ActionMappings;

	UPROPERTY(Config, EditAnywhere, Category = "Bindings")
	TArray<FInputAxisKeyMapping> AxisMappings;

	// The action's mappings in file order.
	void GetActionMappingByName(const FName InActionName, TArray<FInputActionKeyMapping>& OutMappings) const;
	void GetAxisMappingByName(const FName InAxisName, TArray<FInputAxisKeyMapping>& OutMappings) const;
	void GetActionNames(TArray<FName>& ActionNames) const;
	void GetAxisNames(TArray<FName>& AxisNames) const;

	void AddActionMapping(const FInputActionKeyMapping& KeyMapping, bool bForceRebuildKeymaps = true);
	void AddAxisMapping(const FInputAxisKeyMapping& KeyMapping, bool bForceRebuildKeymaps = true);
	void RemoveActionMapping(const FInputActionKeyMapping& KeyMapping, bool bForceRebuildKeymaps = true);
	void RemoveAxisMapping(const FInputAxisKeyMapping& KeyMapping, bool bForceRebuildKeymaps = true);

private:
	void LoadMappingsFromConfig();
};

namespace Headless
{
	class FConfigFile;

	// The action and axis mappings of an input config, in file order. An axis mapping whose scale is not a finite
	// number is refused with a warning: it would turn every value of its axis into infinity or NaN.
	void ReadInputMappings(const FConfigFile& Config, TArray<FInputActionKeyMapping>& OutActionMappings,
						   TArray<FInputAxisKeyMapping>& OutAxisMappings);
}
