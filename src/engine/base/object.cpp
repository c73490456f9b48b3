/*
 * Links each Object to a shared life token and unlinks it again, either early through ForgetLife
 * or at the latest in the destructor; repeating it is harmless.
 */
#include "engine/base/object.h"

#include <atomic>

#include "engine/base/type_name.h"

namespace engine {

namespace {
std::atomic<uint64_t> g_nextInstanceId{1};
}

Object::Object() : _life(std::make_shared<LifeToken>()), _instanceId(g_nextInstanceId++) {
  _life->object = this;
}

Object::~Object() { ForgetLife(); }

void Object::ForgetLife() {
  if (_life) {
    _life->object = nullptr;
    _life->pendingDestroy = true;
  }
}

std::string Object::DebugName() const { return std::string(DynamicTypeName(*this)); }

}  // namespace engine
