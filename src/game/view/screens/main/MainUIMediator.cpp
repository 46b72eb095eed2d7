/*
 * Gives the main screen's pages their common setup: mediate() keeps the view, puts the backdrop
 * and content on it and registers the page. Content may be set before or after that, since
 * content_ holds it until there is a view to show it.
 */
#include "game/view/screens/main/MainUIMediator.h"
#include "game/view/screens/ScreenFit.h"

namespace game::view {

void MainUIMediator::describe(Describe<MainUIMediator>& type) {
    type.base<EventDispatcher, IMediator>()
        .inject("kit", &MainUIMediator::kit_)
        .inject("mainMediator", &MainUIMediator::mainMediator_);
}

void MainUIMediator::mediate(Object& target) {
    view_ = cast<ScrollView>(target);
    view_->hAlign = hAlign;
    view_->vAlign = vAlign;
    setBackground();
    setContent();
    // Registered last, because addTab may hand the view to the main screen at once, and by then
    // its alignment and backdrop are in place.
    mainMediator_->addTab(view_->id(), *this, *view_);
}

void MainUIMediator::setContent(const Elements& layout) {
    content_ = layout;
    if (view_) view_->setContent(&layout.root());
}

DisplayObject* MainUIMediator::getContentElement(Elements::Path path) const {
    return content_ ? getContentBy(content_.root(), path) : nullptr;
}

DisplayObject* MainUIMediator::getContentBy(Container& container, Elements::Path path) {
    return DisplayListUtils::getByNamePath(container, Elements::namesOf(path));
}

Elements MainUIMediator::createByLayout(const LayoutReference& layout) const {
    return kit_->build(layout);
}

void MainUIMediator::setBackground() {
    if (background_) showBackdrop(*view_, createByLayout(*background_));
}

void MainUIMediator::setContent() {
    if (content_) view_->setContent(&content_.root());
}

}
