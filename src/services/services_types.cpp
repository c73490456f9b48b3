// Registers the types of the publisher services.

#include "engine/base/types.h"
#include "services/publisher/publisher_sdk.h"

void RegisterServicesTypes() { engine::Types::Register<PublisherSdkSettings>(); }
