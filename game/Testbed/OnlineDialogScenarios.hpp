#pragma once
// Developer test-bed scenarios of the online dialogs, run with `zandoru3rd --testbed NAME` in a
// window or headless. Each opens its dialog over a grey stand-in for the menu, with the run's
// online services (the desktop stand-ins: the ads provider's stand-in video counts down 5 s), and
// opens it again each time it reports "closed":
//   "dialog-video-ad"      the big-gem video offer; the label at the top counts the gems paid
//   "dialog-ad-item"       the item choice's "not enough big gems" offer for item 3
//   "dialog-backup"        the upload screen (it uploads to the build's backup endpoint)
//   "dialog-data-import"   the import form (type into its fields)
//   "dialog-evaluation2"   the periodic review prompt with its check box
//   "dialog-evaluation"    the settings' review invitation
//   "dialog-mail-faq"      the support-mail screen (a save is written first, so it is attached)
//   "dialog-notice"        the notice page of the game server (--server) in the web popup
// Each is a scene named "Testbed.<name>".

// Registers every online dialog scenario (a second call does nothing).
void registerOnlineDialogScenarios();
