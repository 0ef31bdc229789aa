// WebSession.h: the page's session log: kept in the browser's storage as the
// session goes, and continued when the page is opened again.
#pragma once

namespace web {
// Called by main before the device starts: continues the stored session
// (its replay runs at the first idle calls) or starts a new one. A stored
// session that cannot be continued is forgotten and the page says why.
void StartSession();
}  // namespace web
