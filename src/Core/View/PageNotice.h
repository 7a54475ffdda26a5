#pragma once

#include "Core/View/BaseUIController.h"

namespace Ember {

class Button;
class TextLabel;

/// Tells the player where a page is that the system had nothing to open with, until they close it.
class PageNotice : public BaseUIController {
public:
    struct Parts {
        TextLabel& Where;
        Button& Close;
        Button& Confirm;
    };

    PageNotice(Node& node, Parts parts);

    /// Shows `where` in front of everything; a notice already shown only takes the new place.
    void Tell(const std::string& where);

private:
    Task<> Close();

    Parts _parts;
};

} // namespace Ember
