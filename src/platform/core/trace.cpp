#include "platform/core/trace.h"

#include <cmath>

#include "platform/core/time.h"

namespace dh {

void Trace::Emit(std::string_view type, const Record& fields) {
    if (!sink_) return;
    Record r = Record::object();
    // Rounded to microseconds so the text does not depend on float printing noise.
    r["t"] = std::round(time_.unscaledTime() * 1e6) / 1e6;
    r["frame"] = time_.frameCount();
    r["type"] = type;
    for (auto it = fields.begin(); it != fields.end(); ++it) r[it.key()] = it.value();
    sink_(r);
}

}  // namespace dh
