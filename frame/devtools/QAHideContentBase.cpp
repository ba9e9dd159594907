/*
 * Adds itself to the console's list in Start and leaves it in OnDestroy; _registered skips the
 * removal when Start never ran.
 */
#include "frame/devtools/QAHideContentBase.h"

#include "frame/devtools/QAConsole.h"

void QAHideContentBase::Start() {
    Nordvik::DeveloperUtilities::QAConsole::RegisterContent(this);
    _registered = true;
}

void QAHideContentBase::OnDestroy() {
    if (_registered) Nordvik::DeveloperUtilities::QAConsole::UnregisterContent(this);
    _registered = false;
}
