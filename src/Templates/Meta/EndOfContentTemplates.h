/*
 * Declares the builders that fill a given root node with the closing, icon and survey windows.
 * Those windows with several controls hand back a Parts bundle, while the survey's start and done
 * windows return a single button.
 */
#pragma once

#include "UI/GUI/Meta/CompleteGameWindow.h"
#include "UI/GUI/Meta/OpenIconWindow.h"
#include "UI/GUI/Survey/SurveyWindows.h"

namespace Ember {

class Kit;

CompleteGameWindow::Parts BuildCompleteGameWindow(Node& root, const Kit& kit);
OpenIconWindow::Parts BuildOpenIconWindow(Node& root, const Kit& kit);

Button& BuildSurveyStartWindow(Node& root, const Kit& kit);
SurveyRateWindow::Parts BuildSurveyRateWindow(Node& root, const Kit& kit);
/// The two feedback windows differ in their question.
SurveyFeedbackWindow::Parts BuildSurveyFeedbackWindow(Node& root, const Kit& kit, std::string questionTerm);
Button& BuildSurveyDoneWindow(Node& root, const Kit& kit);

} // namespace Ember
