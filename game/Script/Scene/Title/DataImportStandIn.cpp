/*
 * Writes one log line and returns; the listener is never called.
 */
#include "Script/Scene/Title/DataImportStandIn.hpp"

#include "engine/core/Log.hpp"

void openDataImportDialog(Session&, engine::DisplayObject, DialogListener) {
    engine::log::print("title: the data-import dialog is not there yet");
}
