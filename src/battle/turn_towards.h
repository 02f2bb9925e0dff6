#pragma once
// A fighter's turn towards a flat direction: a fraction of the way from where it faces, each
// frame. A fighter standing its ground before a still opponent asks the same every frame once its
// turn has come to rest, so the answer is kept with the exact question (bit for bit: the same
// question always has the same answer).

#include <cstring>

#include "platform/math/vec.h"

namespace dh {

class TurnTowards {
  public:
    Quat operator()(Quat from, Vec3 direction, float fraction) {
        const Question asked{direction, from, fraction};
        // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the exact bits of the question
        if (!known_ || std::memcmp(&asked, &asked_, sizeof asked) != 0) {
            answer_ = Slerp(from, Quat::LookRotation(direction, Vec3::Up()), fraction);
            asked_ = asked;
            known_ = true;
        }
        return answer_;
    }

  private:
    // All 4-byte fields: no padding between them.
    struct Question {
        Vec3 direction;
        Quat from;
        float fraction;
    };
    Question asked_{};
    Quat answer_;
    bool known_ = false;
};

}  // namespace dh
