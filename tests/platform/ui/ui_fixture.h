#pragma once
// A world with one screen canvas (1920x1080 reference, same-size screen) and builders for
// rectangles and buttons placed by their bottom-left corner in canvas units.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace dh::testing {

struct UiFixture : ::testing::Test {
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
    UiSystem& ui = UiSystem::Of(world);
    InputSystem& input = InputSystem::Of(world);
    SceneObject& canvasObject = MakeCanvas("Canvas");
    Canvas& canvas = *canvasObject.GetComponent<Canvas>();

    SceneObject& MakeCanvas(std::string name, int sortingOrder = 0) {
        SceneObject& o = world.CreateObject(std::move(name));
        o.AddComponent<Canvas>().sortingOrder = sortingOrder;
        o.AddComponent<GraphicRaycaster>();
        return o;
    }
    // An element anchored at the parent's bottom-left corner with its pivot there too.
    RectTransform& Place(SceneObject& o, Rect r) {
        auto& rt = o.AddComponent<RectTransform>();
        rt.SetAnchors({0, 0}, {0, 0});
        rt.pivot = {0, 0};
        rt.anchoredPosition = {r.x, r.y};
        rt.sizeDelta = {r.width, r.height};
        return rt;
    }
    SceneObject& MakeImage(SceneObject& parent, std::string name, Rect r) {
        SceneObject& o = world.CreateObject(std::move(name), &parent);
        Place(o, r);
        o.AddComponent<Image>();
        return o;
    }
    // A button that counts its clicks in `clicks` under its name.
    Button& MakeButton(SceneObject& parent, std::string name, Rect r) {
        SceneObject& o = MakeImage(parent, name, r);
        auto& b = o.AddComponent<Button>();
        b.onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }

    void Frame() { world.Step(1.0f / 60.0f); }
    void Tap(Vec2 at, int pointer = 0) {
        input.QueuePointerDown(pointer, at);
        input.QueuePointerUp(pointer, at);
        Frame();
    }

    std::vector<std::string> clicks;
};

}  // namespace dh::testing
