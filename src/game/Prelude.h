#pragma once

// What every file of the game needs, under short names. It is precompiled: a change here rebuilds the whole game.

#include "base/Log.h"
#include "common/context/Link.h"
#include "common/events/EventDispatcher.h"
#include "common/system/text/StringUtil.h"
#include "mvc/IConfigurable.h"
#include "mvc/commands/IEventCommandMap.h"
#include "mvc/mediators/IMediator.h"
#include "stage/Fwd.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <unordered_map>

namespace embeds {}

namespace game {

// Each folder of src/game is a namespace, with all that lies below it. They see each other's names.
// clang-format off
namespace commands {} namespace configurations {} namespace csv {} namespace extensions {} namespace locations {}
namespace managers {} namespace modules {} namespace net {} namespace records {} namespace utils {} namespace view {}
using namespace commands; using namespace configurations; using namespace csv; using namespace extensions;
using namespace locations; using namespace managers; using namespace modules; using namespace net;
using namespace records; using namespace utils; using namespace view; using namespace embeds;
// clang-format on

using common::context::IContext, common::context::IExtension, common::context::Link, common::context::link;
using common::injection::IInjector;
using common::system::text::StringUtil;
using mvc::IConfigurable, mvc::commands::ICommand, mvc::commands::IEventCommandMap;
using mvc::mediators::IMediator, mvc::mediators::IMediatorContext, mvc::mediators::IMediatorProvider;

// The game's own bus. The display tree's events stay `stage::Event` and `stage::EventDispatcher`.
using common::events::Event, common::events::EventDispatcher, common::events::EventListener;
using common::events::IDispatcher, common::events::IEventDispatcher, common::events::IEventListener;

namespace easing = stage::easing;
using stage::Align, stage::Point, stage::Rect, stage::Texture;
using stage::Container, stage::DisplayObject, stage::FrameClip, stage::Image, stage::ImageBox, stage::NineSliceImage,
    stage::SolidRect, stage::SpriteBox, stage::TextLabel, stage::ThreeSliceImage, stage::TileImage;
using stage::Engine, stage::NativeStage, stage::Stage;
using stage::IAnimatable, stage::Juggler, stage::Tween;
using stage::LayoutPanel, stage::ScrollPane, stage::TextEntry;
using stage::Touch, stage::TouchEvent, stage::TouchPhase;

/// The base of an event class: `struct AuthEvent : EventOf<AuthEvent> { using EventOf::EventOf; ... };` has nothing
/// more to describe.
template <class Self, class Base = Event>
class EventOf : public Base {
public:
    static void describe(Describe<Self>& type) { type.template base<Base>().template constructor<std::string_view>(); }

    explicit EventOf(std::string_view type = {}, bool bubbles = false, Value data = {})
        : Base(type, bubbles, std::move(data)) {
        classOf<Self>();
    }
};

/// The base of a module's extension, which has only its `extend` to write.
template <class Self>
class ExtensionOf : public IExtension {
public:
    static void describe(Describe<Self>& type) { type.template base<IExtension>(); }

    ExtensionOf() { classOf<Self>(); }
};

}
