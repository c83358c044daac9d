#pragma once
// Gives the error dialog the inconsistency report form. The report library sits above the error
// dialog's, so the hook is set where the shared library is assembled.
void registraRelatorioInconsistencias();
