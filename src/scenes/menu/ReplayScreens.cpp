/*
 * Shows the kept replays page by page, using a fixed set of row buttons that are refilled rather
 * than rebuilt. Switching the panel on makes ReplayList copy the listings from the current
 * ReplayShelf and show the first page. Row, page and back buttons hold Refs to the list or the
 * panel, and a tapped row is turned back into a listing by its page and position. Watching itself
 * is left to the shelf, whose answer goes into the message line.
 */
#include "scenes/menu/ReplayScreens.h"

#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiFactory.h"
#include "scenes/PauseControls.h"
#include "scenes/menu/MenuStyle.h"
#include "shell/BackKey.h"
#include "shell/ControlNames.h"
#include "shell/ReplayShelf.h"

namespace scenes {

using namespace platform;
using namespace platform::ui;
namespace st = style;

namespace {

constexpr int kReplaysCanvasOrder = 40;
// Tied to the layout below: rows are 118 apart, so the fifth ends 714 under the top of the
// 980-high box, just above the message line. A sixth would run into the message and the buttons.
constexpr size_t kRowsPerPage = 5;
constexpr const char* kEmptyWords = "No replays yet. Every battle you play is kept here.";

// The list: filled from the shelf each time it opens.
class ReplayList final : public Component {
public:
    std::array<Ref<Button>, kRowsPerPage> rows;
    std::array<Ref<Text>, kRowsPerPage> captions;
    Ref<Text> empty;
    Ref<Text> message;
    Ref<GameObject> prev, next;

    // Shows the page `page` of the listings.
    void show(size_t page) {
        // Does not check the page itself; turn does so beforehand, and page 0 also works for an
        // empty list. With 12 listings, page 2 puts entries 10 and 11 in the first two rows and
        // hides the other three.
        page_ = page;
        for (size_t i = 0; i < kRowsPerPage; ++i) {
            const size_t at = page_ * kRowsPerPage + i;
            if (!rows[i] || !captions[i]) continue;
            rows[i]->gameObject().setActive(at < listings_.size());
            if (at < listings_.size()) {
                const shell::ReplayListing& l = listings_[at];
                captions[i]->setText(l.result + "  " + l.name + "   " + l.date + "   " + l.length);
            }
        }
        if (empty) empty->gameObject().setActive(listings_.empty());
        if (prev) prev->setActive(page_ > 0);
        // Offers a further page when its first entry exists: with 10 listings, page 1 gives 10 <
        // 10, so the button disappears.
        if (next) next->setActive((page_ + 1) * kRowsPerPage < listings_.size());
    }
    void turn(int by) {
        // Computed as a signed number, because stepping back from page 0 in size_t would wrap to a
        // huge value instead of giving -1.
        const long page = static_cast<long>(page_) + by;
        if (page >= 0 && static_cast<size_t>(page) * kRowsPerPage < listings_.size()) show(static_cast<size_t>(page));
    }
    // Watches the row's replay, or says why it cannot.
    void watch(size_t row) {
        // `row` is the position on the page, not in the list: row 1 on page 2 is listing 11. The
        // range is checked again before the listing is read.
        const size_t at = page_ * kRowsPerPage + row;
        shell::ReplayShelf* shelf = shell::ReplayShelf::current();
        if (!shelf || at >= listings_.size()) return;
        const std::string why = shelf->watch(listings_[at]);
        if (message) message->setText(why);
    }

protected:
    void OnEnable() override {
        shell::ReplayShelf* shelf = shell::ReplayShelf::current();
        // Takes a fresh copy at each opening, so the rows and watch index the same unchanging list
        // while the panel is open. Without a shelf the list is empty and the words for that case
        // appear.
        listings_ = shelf ? shelf->listings() : std::vector<shell::ReplayListing>{};
        if (message) message->setText("");
        show(0);
    }

private:
    std::vector<shell::ReplayListing> listings_;
    size_t page_ = 0;
};

}  // namespace

GameObject& buildReplaysPanel(Scene& scene) {
    GameObject& canvas = makeCanvas(scene, "ReplaysCanvas", kReplaysCanvasOrder);
    GameObject& panel = veiledPanel(canvas, shell::kReplaysPanelName, {1560, 980});
    // Expects veiledPanel to have made a child named after the panel plus "Box"; the result is
    // used unchecked.
    GameObject& box = panel.transform().Find(std::string(shell::kReplaysPanelName) + "Box")->gameObject();
    makeText(box, "ReplaysTitle", Placement{{0.5f, 1}, {0, -70}, {1400, 90}}, "Replays", 64, st::gold());
    // Added before its rows and texts exist, which is why ReplayList tests its Refs before using
    // them.
    auto* list = panel.addComponent<ReplayList>();
    const Ref<ReplayList> listRef(list);
    for (size_t i = 0; i < kRowsPerPage; ++i) {
        // Object names count from 1, while the index captured for watch counts from 0.
        const std::string name = shell::kReplayEntryPrefix + std::to_string(i + 1);
        Button& row = makeButton(
            box, name, Placement{{0.5f, 1}, {0, -190.0f - 118.0f * static_cast<float>(i)}, {1440, 104}}, "",
            st::stone(),
            [listRef, i] {
                if (listRef) listRef->watch(i);
            },
            34);
        list->rows[i] = &row;
        list->captions[i] = row.gameObject().transform().Find(name + "Text")->gameObject().getComponent<Text>();
    }
    list->empty = &makeText(box, shell::kReplaysEmptyTextName, Placement{{0.5f, 1}, {0, -420}, {1400, 100}},
                            kEmptyWords, 40, st::parchment());
    list->message =
        &makeText(box, shell::kReplaysMessageName, Placement{{0.5f, 0}, {0, 205}, {1440, 70}}, "", 32, st::gold());
    const Ref<GameObject> panelRef(&panel);
    // "Newer" means a lower page. Nothing here sorts, so the two captions are right as long as the
    // shelf lists the newest replay first.
    list->prev = &makeButton(
                      box, shell::kReplaysPrevButtonName, Placement{{0.5f, 0}, {-520, 100}, {300, st::kButtonHeight}},
                      "Newer", st::stone(),
                      [listRef] {
                          if (listRef) listRef->turn(-1);
                      },
                      40)
                      .gameObject();
    makeButton(
        box, shell::kReplaysBackButtonName, Placement{{0.5f, 0}, {0, 100}, {400, st::kButtonHeight}}, "Back",
        st::stone(),
        [panelRef] {
            if (panelRef) panelRef->setActive(false);
        },
        44);
    list->next = &makeButton(
                      box, shell::kReplaysNextButtonName, Placement{{0.5f, 0}, {520, 100}, {300, st::kButtonHeight}},
                      "Older", st::stone(),
                      [listRef] {
                          if (listRef) listRef->turn(1);
                      },
                      40)
                      .gameObject();

    // The back key closes the list before anything else of the menu.
    auto& answers = backKeyOf(scene).answers;
    // Returning false while the panel is closed leaves the key to the answers behind this one;
    // true marks it as used. Whatever is later inserted at the front comes before this answer.
    answers.insert(answers.begin(), [panelRef] {
        if (!panelRef || !panelRef->activeSelf()) return false;
        panelRef->setActive(false);
        return true;
    });
    return panel;
}

}  // namespace scenes
