#pragma once
// The notice that progress cannot be saved (or is saved again), made once per world and kept
// across scene loads, above every other canvas:
//
//   "Save Notice Canvas"   SaveNotice
//     "Save Notice"        a dark strip at the top, hidden between notices
//       "Text"

namespace dh {

class World;

void BuildSaveNotice(World& world);

}  // namespace dh
