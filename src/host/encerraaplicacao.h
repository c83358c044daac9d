#pragma once
// The operator leaves the application from inside the library (the stoppage screen's Logoff).

// Ends this application only, the way it ends by itself: every event loop of the process returns
// (the modal forms' first), so the host gets its control back and runs its own exit (the library's
// exit, its windows and connections closed in order). Other programs, and other sessions of the
// same program on a shared station, are left alone.
void EncerraAplicacao();
