// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader finds on the page: the roles, names, descriptions and states of the
// elements behind the controls, brought up to date from the form's accessibility model after
// every input, elements that give painted controls their words, and the news said through the
// page's live region.

#include <string>

namespace vcl {
class TControl;
class TForm;
}

namespace vcl::web {

// From the moment the program hands over to the browser, once its forms stand.
void StartAccessibility();
// Brings every shown form's elements up to date and says the news of the input just handled:
// a new description of the control with the focus, then what the form announced.
void UpdateAccessibility();
void QueueNews(const TForm& form, std::string text);
void ForgetControl(const TControl& control);

}  // namespace vcl::web
