#pragma once
// Destroys an instance held by a reference that others read, clearing the reference first, so
// that whatever runs while it is destroyed finds no instance.
template <typename T>
void FreeAndNil(T *&referencia)
{
    T *instancia = referencia;
    referencia = nullptr;
    delete instancia;
}
