/*
 * Builds the battle's layer stack and hands it to one view at a time. The constructor fills a
 * scaled container inside an outer box; setup gives that box to a view.
 */
#include "game/locations/layers/LocationLayerProvider.h"

#include "game/locations/support/ShadowFilter.h"
#include "game/view/Content.h"
#include "game/view/ContentView.h"
#include "stage/display/SpriteBox.h"

namespace game::locations {

namespace {

Ref<Container> canvasBox() {
    return make<SpriteBox>(Content::contentWidth, Content::contentHeight);
}

}

void LocationLayerProvider::describe(Describe<LocationLayerProvider>& type) {
    type.base<EventDispatcher>();
}

LocationLayerProvider::LocationLayerProvider() : box_(canvasBox()), container_(canvasBox()) {
    box_->insert(container_);
    container_->setName("locationLayerProvider");
    container_->setTouchable(false);
    // One factor maps drawWidth onto contentWidth, so whatever goes into a layer is placed in draw
    // units and needs no scaling of its own.
    container_->setScale(Content::contentWidth / Content::drawWidth);

    const auto add = [this](std::string_view name, Ref<Container> layer) {
        layer->setName(std::string(name));
        container_->insert(layer);
        return layer;
    };
    background_ = add(LocationLayer::BACKGROUND, canvasBox());
    shadow_ = add(LocationLayer::SHADOW, canvasBox());
    bottom_ = add(LocationLayer::BOTTOM, canvasBox());
    objects_ = add(LocationLayer::OBJECTS, make<Container>());
    air_ = add(LocationLayer::AIR, canvasBox());
    ui_ = add(LocationLayer::UI, canvasBox());
    shadow_->setFilter(make<ShadowFilter>());
}

void LocationLayerProvider::setup(ContentView* root) {
    // The former view gives the box up before the new one receives it.
    if (root_) root_->setContent(nullptr);
    root_ = root;
    if (root_) root_->setContent(box_);
}

Container& LocationLayerProvider::getLayer(std::string_view name) const {
    // The cast holds as long as container_ has only Container children, as the constructor leaves
    // it.
    if (DisplayObject* layer = container_->getChildByName(name)) return static_cast<Container&>(*layer);
    throw ArgumentError("a battle has no layer called " + std::string(name));
}

}
