#pragma once
// What the services ask of the cross-promotion package: show its popup once it is ready. Header
// only, so game code can hold one without linking dh_crosspromo.

namespace dh {

class CrossPromo {
  public:
    virtual ~CrossPromo() = default;
    // Shows the popup as soon as it is ready; nobody is told when it closes.
    virtual void ShowWhenReady() = 0;
};

}  // namespace dh
