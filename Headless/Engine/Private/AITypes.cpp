/*
 * Defines the shared request ids; AnyRequest and CurrentRequest hold the same value.
 */
#include "AITypes.h"

const FAIRequestID FAIRequestID::AnyRequest(FAIRequestID::AnyRequestID);
const FAIRequestID FAIRequestID::CurrentRequest(FAIRequestID::AnyRequestID);
const FAIRequestID FAIRequestID::InvalidRequest(FAIRequestID::InvalidRequestID);
