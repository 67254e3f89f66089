#pragma once
// The test-bed scenarios of the native UI and the widgets (registered by
// registerEngineScenarios(), Testbed.hpp):
//   "text-field"  three text fields (left-aligned with the 24-byte name limit, centred without a
//                 box, right-aligned) and a status line naming each field event; the first field
//                 has the keyboard focus from the start, so typing (Japanese through the input
//                 method included) goes there at once;
//   "scroll-view" a vertical list of 40 rows and a horizontal strip of 20 buttons, each button
//                 handing its touch to its view once it has moved more than 10 units; a tap
//                 selects; the status line shows both content positions;
//   "switch"      three check boxes drawn from the two-frame sheet "widget-radio-checkbox.png";
//   "web-popup"   the web popup on the notice page of the run's server (--server; the loopback
//                 test server serves one), with a notice screen's URL filter and a status line
//                 naming each verdict; "開き直す" reopens it.
namespace engine::app {

void registerWidgetScenarios();

}  // namespace engine::app
