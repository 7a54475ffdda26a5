/*
 * Shows where a page is and, on a click of either button, hides itself and then destroys its own
 * node.
 */
#include "Core/View/PageNotice.h"

#include "Engine/Ui/Button.h"
#include "Engine/Ui/TextLabel.h"

namespace Ember {

PageNotice::PageNotice(Node& node, Parts parts) : BaseUIController(node), _parts(parts) {
    for (Button* button : {&parts.Close, &parts.Confirm})
        Keep(button->Clicked.Subscribe([this] {
            // A second click during the hiding must not start another `Close`.
            if (!HideInProcess)
                Tasks().Run(Close());
        }));
}

void PageNotice::Tell(const std::string& where) {
    _parts.Where.SetText(where);
    GetNode().SetAsLastSibling();
}

Task<> PageNotice::Close() {
    co_await Hide();
    GetNode().Destroy();
}

} // namespace Ember
