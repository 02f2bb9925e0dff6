#pragma once
// Asks the cross-promotion package for its popup when it starts in the scene loaded behind the
// splash (build number 1); it shows as soon as it is ready.

#include "platform/core/component.h"

namespace dh {

class QXCrossPromoSpawner : public Component {
  public:
    void Start() override;
};

}  // namespace dh
