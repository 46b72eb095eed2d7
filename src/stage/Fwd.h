/*
 * Lets headers name the stage library's types without including their definitions, so that classes
 * can refer to one another. The classes are only forward-declared: pointers, references and
 * function declarations compile from here, while creating, inheriting from or calling one needs
 * its own header. The geometry types come from the two includes, so they go straight to their
 * short names.
 */
#pragma once

#include "stage/geometry/Align.h"
#include "stage/geometry/Matrix.h"

// Declares every class of the library, and gives each a short name: `stage::Image` for `stage::display::Image`.

namespace stage {

// Lives in `stage` itself, so it needs no short name below.
class Engine;

// clang-format off
namespace animation { class IAnimatable; class Juggler; class Tween; namespace easing {} }
namespace assets { class AssetStore; class ByteBuffer; class TextureAtlas; class XmlDocument; }
namespace controls {
// AnchorLayout, AnchorLayoutData, Label, Panel, WaterfallLayout and the two spinner layouts have
// no using-declaration below. Elsewhere they are written with their namespace, as in
// `controls::Label`.
class AnchorLayout; class AnchorLayoutData; class Control; class HorizontalLayout;
class HorizontalSpinnerLayout; class ItemLayout; class Label; class LayoutPanel; class Panel; class ScreenNavigator;
class ScrollPane; class TextEntry; class VerticalLayout; class VerticalSpinnerLayout; class WaterfallLayout;
class WrapLayout;
}
namespace display {
// `Statistics` has no short name, which is why Engine.h spells out `display::Statistics`.
class Container; class DisplayObject; class FrameClip; class Image; class ImageBox; class NativeStage;
class NineSliceImage; class Shape; class SizedContainer; class SolidRect; class SpriteBox; class Stage; class Statistics;
class ThreeSliceImage; class TileImage;
}
// The stage's events, kin by name only to the game's bus in common::events.
// NOLINTNEXTLINE(bugprone-forward-declaration-namespace)
namespace events { class Event; class EventDispatcher; class KeyboardEvent; class MouseEvent; }
namespace input { class Keyboard; class Touch; class TouchEvent; class TouchRouter; enum class TouchPhase; }
namespace layout { class IAssetSource; class LayoutBuilder; }
namespace particles { class ImageParticles; class ParticlePlayer; class ParticleProject; class SimpleEmitterSystem; }
namespace render {
class Bitmap; class Filter; class GlowFilter; class Painter; class ShadeFilter; class Texture;
// NOLINTNEXTLINE(bugprone-forward-declaration-namespace): an atlas page, no kin of the host's web page
class Page;
// An enum declared this way has a known size and can be held by value, but its definition must
// repeat the same underlying type, here `unsigned char`. `Tint` stays incomplete until its header
// is included.
enum class BlendMode : unsigned char; struct Tint;
}
namespace skeleton { class Armature; class ArmatureFactory; class SkeletonData; }
namespace sound { class Sound; }
namespace text { class Font; class FontLibrary; class RichText; class TextLabel; enum class AutoSize; struct TextFormat; }

namespace easing = animation::easing;
using animation::IAnimatable, animation::Juggler, animation::Tween;
using assets::AssetStore, assets::ByteBuffer, assets::TextureAtlas, assets::XmlDocument;
using controls::Control, controls::HorizontalLayout, controls::ItemLayout, controls::LayoutPanel,
    controls::ScreenNavigator, controls::ScrollPane, controls::TextEntry, controls::VerticalLayout, controls::WrapLayout;
using display::Container, display::DisplayObject, display::FrameClip, display::Image, display::ImageBox,
    display::NativeStage, display::NineSliceImage, display::Shape, display::SizedContainer, display::SolidRect,
    display::SpriteBox, display::Stage, display::ThreeSliceImage, display::TileImage;
using events::Event, events::EventDispatcher, events::KeyboardEvent, events::MouseEvent;
using geometry::Align, geometry::Matrix, geometry::Point, geometry::Rect;
using input::Touch, input::TouchEvent, input::TouchPhase;
using layout::IAssetSource, layout::LayoutBuilder;
using particles::ImageParticles, particles::ParticlePlayer, particles::ParticleProject;
using render::Bitmap, render::BlendMode, render::Filter, render::GlowFilter, render::Page, render::Painter,
    render::ShadeFilter, render::Texture, render::Tint;
using skeleton::Armature, skeleton::ArmatureFactory, skeleton::SkeletonData;
using text::AutoSize, text::Font, text::FontLibrary, text::RichText, text::TextFormat, text::TextLabel;
// clang-format on

}
