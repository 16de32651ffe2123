/*
 * Each key type's constructor records which kind of value its keys hold; the blackboard compares
 * that kind before reading or writing a value.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Float.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Int.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"

UBlackboardKeyType_Bool::UBlackboardKeyType_Bool()
{
	ValueKind = EBlackboardValueKind::Bool;
}

UBlackboardKeyType_Int::UBlackboardKeyType_Int()
{
	ValueKind = EBlackboardValueKind::Int;
}

UBlackboardKeyType_Float::UBlackboardKeyType_Float()
{
	ValueKind = EBlackboardValueKind::Float;
}

UBlackboardKeyType_Vector::UBlackboardKeyType_Vector()
{
	ValueKind = EBlackboardValueKind::Vector;
}

UBlackboardKeyType_Object::UBlackboardKeyType_Object()
{
	ValueKind = EBlackboardValueKind::Object;
	// The widest class, so an object key accepts objects of every class unless BaseClass is
	// narrowed.
	BaseClass = UObject::StaticClass();
}
