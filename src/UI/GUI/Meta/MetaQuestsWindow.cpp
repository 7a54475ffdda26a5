/*
 * Builds one row for each location index in the window's argument and keeps the rows' texts and
 * stars in step with the quest data. Showing the window first takes the rows from a pool and
 * subscribes to them, then fills them through the translation method, which can be run again later
 * on the same rows. A tap on a row's start button travels as an event carrying the location index
 * up to the window, which passes it on once and closes itself.
 */
#include "UI/GUI/Meta/MetaQuestsWindow.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Locale/LocalizationExtensions.h"
#include "Core/User/UserGameData.h"
#include "Core/View/IViewManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextLabel.h"
#include "Game/Meta/IQuestsController.h"
#include "Game/Meta/LocationController.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Ember {
namespace {

// Lights the first stars of a row: with three stars and 2 shown, indexes 0 and 1 are full and
// index 2 is empty. Full and empty images pair up by index, and the list of empty ones may be
// shorter.
void ShowStars(const std::vector<Image*>& full, const std::vector<Image*>& empty, int shown) {
    for (std::size_t index = 0; index < full.size(); ++index) {
        const bool isFull = static_cast<int>(index) < shown;
        full[index]->GetNode().SetActive(isFull);
        if (index < empty.size())
            empty[index]->GetNode().SetActive(!isFull);
    }
}

} // namespace

MetaQuestsItem::MetaQuestsItem(Node& node, Parts parts) : Component(node), _parts(std::move(parts)) {
    // The index is read at the time of the tap, so an item filled again for another location
    // reports the new one.
    Keep(_parts.StartButton.Clicked.Subscribe([this] { OnLocationSelected.Raise(_locationIndex); }));
}

void MetaQuestsItem::Show(const std::vector<QuestData*>& quests, const QuestSettingsModel& settings,
                          const LocationModel* location, int locationIndex) {
    _locationIndex = locationIndex;
    // The address is kept, not a copy, so the settings must outlive the item's use of them.
    _questSettingsModel = &settings;
    _parts.LocationText.SetText(location ? LocalizationExtensions::Localize(location->NameKey) : std::string{});
    _parts.StartText.SetText(LocalizationExtensions::Localize("Start_Button"));
    const auto completed =
        static_cast<int>(std::ranges::count_if(quests, [](const QuestData* quest) { return quest->IsCompleted; }));
    // The upper stars count completed quests from the left, while the bottom ones belong to their
    // own quest. If just the second and third of three are done, the upper row reads full, full,
    // empty and the bottom row empty, full, full.
    ShowStars(_parts.FullStars, _parts.EmptyStars, completed);
    for (std::size_t index = 0; index < quests.size() && index < _parts.ConditionTexts.size(); ++index) {
        _parts.ConditionTexts[index]->SetText(GetQuestDescription(*quests[index]));
        const bool done = quests[index]->IsCompleted;
        if (index < _parts.FullStarsBottom.size())
            _parts.FullStarsBottom[index]->GetNode().SetActive(done);
        if (index < _parts.EmptyStarsBottom.size())
            _parts.EmptyStarsBottom[index]->GetNode().SetActive(!done);
    }
}

// Needs an earlier Show, which sets the settings pointer. The text's key comes from the settings
// entry of the quest's kind, and its number from the quest itself; a kind without an entry throws.
std::string MetaQuestsItem::GetQuestDescription(const QuestData& quest) const {
    const auto& kinds = _questSettingsModel->QuestModels;
    const auto kind = std::ranges::find(kinds, quest.Type, &QuestModel::Type);
    if (kind == kinds.end())
        throw std::invalid_argument(fmt::format("The quests have no kind {}", EnumName(quest.Type)));
    switch (quest.Type) {
    case QuestType::LevelProgress:
        return LocalizationExtensions::Localize(kind->DescriptionKey, quest.LocationIndex + 1);
    case QuestType::BossDefeatRounds:
        return LocalizationExtensions::Localize(kind->DescriptionKey, quest.Parameters.At("BossDefeatRounds"));
    case QuestType::HpComplete:
        // The parameter is a fraction and the text takes a percentage: 0.5 is passed as 50.
        return LocalizationExtensions::Localize(kind->DescriptionKey, quest.Parameters.At("HpComplete") * 100);
    }
    return {};
}

MetaQuestsWindow::MetaQuestsWindow(Node& node, Parts parts, Services services)
    : TypedUIController(node), _parts(std::move(parts)), _services(services) {}

Task<> MetaQuestsWindow::Show() {
    _itemPool.Init(_parts.Items, _parts.MakeItem);
    _clicked = false;
    _activeItems.clear();
    Keep(_parts.CloseButton.Clicked.Subscribe([this] { Close(true); }));

    const int completed = _services.Quests.CompletedQuestsCount();
    const int total = _services.Quests.TotalQuestsCount();
    _parts.CurrentStarsText.SetText(
        fmt::format("{} / {}", DigitExtensions::FormatNumber(completed), DigitExtensions::FormatNumber(total)));
    // The bar takes a share, so 12 of 30 gives 0.4. Without any quests it stays at zero instead of
    // dividing by zero.
    _parts.Pb.SetValue(total > 0 ? static_cast<float>(completed) / static_cast<float>(total) : 0.0f);

    for (std::size_t row = 0; row < Argument.LocationIndexes.size(); ++row) {
        MetaQuestsItem& item = _itemPool.Get();
        _activeItems.push_back(&item);
        _itemEvents += item.OnLocationSelected.Subscribe([this](int chosen) { OnLocationSelected(chosen); });
    }
    // Fills the rows, so it must come after they have been taken from the pool.
    TranslateTerms();
    co_await TypedUIController::Show();
}

void MetaQuestsWindow::TranslateTerms() {
    TypedUIController::TranslateTerms();
    const std::vector<int>& indexes = Argument.LocationIndexes;
    // Rows and indexes share their order. Before the rows exist the loop does nothing, so an early
    // call is harmless.
    for (std::size_t row = 0; row < _activeItems.size() && row < indexes.size(); ++row)
        _activeItems[row]->Show(_services.Quests.GetQuestsByLocationIndex(indexes[row]), Argument,
                                _services.Locations.GetLocationModelByIndex(indexes[row]), indexes[row]);
}

// The close button passes true and raises the back event; choosing a location passes false, so
// listeners do not take it for going back.
void MetaQuestsWindow::Close(bool invokeBack) {
    if (invokeBack)
        OnBack.Raise();
    _services.Views.Hide(Window::MetaQuestsWindow);
}

void MetaQuestsWindow::OnLocationSelected(int locationIndex) {
    // The exchange returns the old value, so the first tap passes and later ones stop here until
    // the window is shown again.
    if (std::exchange(_clicked, true))
        return;
    LocationSelected.Raise(locationIndex);
    Close(false);
}

void MetaQuestsWindow::OnDestroy() {
    // The subscriptions go before the items return to the pool, so a returned item no longer calls
    // this window.
    _itemEvents.Clear();
    _activeItems.clear();
    _itemPool.ReturnAll();
    TypedUIController::OnDestroy();
}

} // namespace Ember
