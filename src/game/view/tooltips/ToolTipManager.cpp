/*
 * Keeps a table of what to show over which object and turns hover touches on the stage into a glow
 * and a text. Binding merely stores an entry; the work starts once listening begins, which also
 * fetches the mediator that runs the box. While the pointer stays on one object the box just
 * follows it; a change of object moves the glow over and opens or closes the box.
 */
#include "game/view/tooltips/ToolTipManager.h"

#include "game/application/Environment.h"
#include "game/view/kit/Mediators.h"
#include "stage/display/Stage.h"
#include "stage/input/Touch.h"
#include "stage/render/Filters.h"

namespace game::view {

class ToolTipConfiguration : public IConfigurable {
public:
    static void describe(Describe<ToolTipConfiguration>& type) {
        type.base<IConfigurable>()
            .inject("mediator", &ToolTipConfiguration::mediatorContext_)
            .inject("manager", &ToolTipConfiguration::manager_);
    }

    void config(IContext&) override {
        mapMediator<ToolTipMediator, TooTipView>(*mediatorContext_);
        if (!Environment::isMobile()) manager_->startListen();
    }

private:
    Weak<IMediatorContext> mediatorContext_;
    Weak<ToolTipManager> manager_;
};

void ToolTipManager::describe(Describe<ToolTipManager>& type) {
    type.base<IToolTipBinder>()
        .inject("stage", &ToolTipManager::stage_)
        .inject("nativeStage", &ToolTipManager::nativeStage_)
        .inject("mediatorContext", &ToolTipManager::mediatorContext_);
}

void ToolTipManager::bind(DisplayObject& target, std::string_view localizeKey, Format format, bool everyFrame,
                          bool highLight, uint32_t highLightColor) {
    // Entries of dead objects are swept when the table reaches a limit, which then becomes twice
    // what survived: with 100 left, the next sweep comes at 200. This keeps the cost of a binding
    // low on average.
    if (map_.size() >= nextSweep_) {
        std::erase_if(map_, [](const auto& entry) { return !entry.second.target; });
        nextSweep_ = 2 * map_.size();
    }
    map_[&target] = {target, std::string(localizeKey), std::move(format), everyFrame, highLight, highLightColor};
}

void ToolTipManager::startListen() {
    mediator_ = mediatorContext_->getObject<ToolTipMediator>();
    stage_->addEventListener(TouchEvent::TOUCH, {this, &ToolTipManager::onTouch});
    nativeStage_->addEventListener(NativeStage::MOUSE_LEAVE, {mediator_.get(), &ToolTipMediator::close});
}

void ToolTipManager::onTouch(TouchEvent& event) {
    const Touch* hover = event.getTouch(*stage_, TouchPhase::Hover);
    if (!hover) return;
    lastGlobalX_ = hover->position().x;
    lastGlobalY_ = hover->position().y;
    if (lastTarget_ == hover->target()) return mediator_->move(lastGlobalX_, lastGlobalY_);
    enter(hover->target());
}

void ToolTipManager::enter(DisplayObject* target) {
    // Only the glow goes: a filter of the object's own stays.
    if (lastTarget_ && filter_ && lastTarget_->filter() == filter_.get()) lastTarget_->setFilter(nullptr);
    // Remembered even when it has no binding, so further moves over it skip the lookup.
    lastTarget_ = target;

    const auto found = map_.find(target);
    info_.reset();
    // The key is a bare address, which a new object may get after the old one died; the emptied
    // weak target tells such a stale entry apart.
    if (found == map_.end() || !found->second.target) return mediator_->close();
    info_ = found->second;
    if (info_->highLight) {
        if (!filter_) filter_ = make<stage::GlowFilter>(0xFFFFFF, 1, 5);
        filter_->setColor(info_->highLightColor);
        target->setFilter(filter_);
    }
    if (info_->localizationKey.empty()) return mediator_->close();
    // Opened before it is moved, since the text sets the size that placing the box depends on.
    mediator_->open(*info_);
    mediator_->move(lastGlobalX_, lastGlobalY_);
}

void ToolTipExtension::extend(IContext& context) {
    context.install(link<ToolTipManager, IToolTipBinder>("toolTip"));
    context.install<ToolTipConfiguration, ToolTipManager>();
}

}
