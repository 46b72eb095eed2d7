#pragma once

#include "game/managers/Fwd.h"
#include "game/view/kit/RowList.h"
#include "game/view/windows/WindowMediator.h"

namespace game::managers {
struct AchieveItemData;
}

namespace game::view {

using AchieveWindowView = WindowView;

/// One achievement. Its button claims once, and is grey from then until the row is filled again.
class AchievePlaceholder : public ListRow {
public:
    AchievePlaceholder(Elements layout, Listener<int> onClaim);

    void update(const AchieveItemData& item);

private:
    void setStarsCount(int stars) const;
    void setProgressValue(int value, int max) const;
    void setClaimButtonActive(bool active);
    void claim();

    Listener<int> onClaim_;
    double fullBarWidth_;
    int id_ = 0;
    bool claimButtonActive_ = true;
};

class AchieveWindowMediator : public WindowMediator {
public:
    static void describe(Describe<AchieveWindowMediator>& type);

private:
    void onMediate() override;
    void onOpen() override;
    void onClose() override;
    void draw();
    void onClaim(int id) const;

    Weak<AchieveManager> achievements_;
    RowList<AchievePlaceholder> rows_;
};

}
