#pragma once
// STAND-IN for the data-import dialog (DataImportDialog::open, the save transfer's restore
// dialog), which the title's "データ引き継ぎ" button opens into the title group. Until that dialog
// lands this function opens nothing: it logs one line and reports nothing. Replace its one call
// in TitleScene.cpp with DataImportDialog::open(session, parent, listener) and delete this file.
#include "Script/Scene/Dialog/DialogEvent.hpp"
#include "engine/display/Object.hpp"

class Session;

void openDataImportDialog(Session& session, engine::DisplayObject parent, DialogListener listener);
