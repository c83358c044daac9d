#pragma once
// The library's four search dialogs, created at load ahead of the error dialog and destroyed at
// exit ahead of it, in this order: F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5,
// F_PesquisaGlobal5Report. Each reference is cleared before its instance is destroyed.
void criaDialogosPesquisa();
void destroiDialogosPesquisa();
