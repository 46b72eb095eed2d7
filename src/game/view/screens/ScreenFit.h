#pragma once

#include "game/view/Content.h"
#include "game/view/ContentView.h"
#include "stage/display/TextureBoxes.h"

// How the screens fit what they show to the canvas.
namespace game::view {

/// The scale of the content and of the scaled children: the canvas fitted to the view's height.
inline double contentScale(const ContentView& view) {
    return Content::calculateScale(Content::contentWidth, Content::contentHeight, view.contentWidth(),
                                   view.contentHeight());
}

/// The content, looked into by paths of names. It has no kit, so it binds no texts.
inline Elements contentLayout(const ContentView& view) {
    return view.content() ? Elements(&cast<Container>(*view.content())) : Elements();
}

/// Puts a backdrop's two optional elements on a screen: "background" is stretched over the view, and "content" is
/// scaled and centred with the view's content.
inline void showBackdrop(ContentView& view, const Elements& backdrop) {
    if (DisplayObject* stretched = backdrop.find("background")) view.setBackground(stretched);
    if (DisplayObject* scaled = backdrop.find("content")) view.addScaledChild(scaled);
}

/// Draws a tiled background's pattern at the content's scale, however far the tiles are stretched. For every size of
/// the view.
inline void tileAtContentScale(const ContentView& view) {
    if (auto* tiles = as<TileImage>(view.background())) tiles->setTextureScale(contentScale(view));
}

}
