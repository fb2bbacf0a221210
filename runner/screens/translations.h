// The toolkit's own texts (context menus, standard buttons) in the language of the screens.
#pragma once

namespace runner {

// Loads the toolkit's Russian translations into the running application, whatever the
// machine's locale, once: later calls do nothing. Call after the application object exists.
void installToolkitTranslations();

}  // namespace runner
