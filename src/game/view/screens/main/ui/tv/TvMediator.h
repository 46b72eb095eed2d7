#pragma once

#include "game/managers/Fwd.h"
#include "game/view/screens/main/MainUIMediator.h"
#include "game/view/windows/journal/AttackPlaceholderMediator.h"

namespace game::view {

class ScrollerController;
class WaitingManager;

class TvView : public ScrollView {
public:
    static void describe(Describe<TvView>& type) { type.base<ScrollView>(); }

    TvView() : ScrollView(MainScreenId::TV) {}
};

/// The page of other players' fights, one arena at a time.
class TvMediator : public MainUIMediator {
public:
    static void describe(Describe<TvMediator>& type);

    TvMediator();

    void mediate(Object& target) override;
    void unmediate() override;

private:
    void wireArrow(Elements::Path arrow, void (TVManager::*step)());
    Ref<AttackPlaceholderMediator> createRow();
    void updateContent();

    Weak<TVManager> tv_;
    Weak<WaitingManager> waiting_;
    Elements list_, header_;
    RowList<AttackPlaceholderMediator> rows_;
    Weak<ScrollerController> culling_;
};

}
