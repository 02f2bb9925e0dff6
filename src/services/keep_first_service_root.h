#pragma once
// Keeps the first service root alive across scene loads. Every scene builds the service objects;
// a later copy removes itself at creation, so one set of service managers serves the whole run.

#include "platform/core/component.h"
#include "platform/core/single_instance.h"

namespace dh {

class KeepFirstServiceRoot : public Component, public SingleInstance<KeepFirstServiceRoot> {
  public:
    void Awake() override;
};

}  // namespace dh
