#pragma once
// The arithmetic of the box's tare, apart from the screen and the database: the packaging of the
// order item or of the product, the plastic bag, the trolley and hook rack of bone-in products,
// the industrial container with its rods, and the weights shown in standard-weight mode. Every
// tare sum is kept to three decimals, halves away from zero, as the label engine records it.

namespace CalculoTara {

// The packaging read for the product and its order item.
struct Embalagem {
    bool plastica = false;        // the packaging uses a plastic bag
    double pesoPlastica = 0;      // the plastic bag's weight
    double pesoEmbalagem = 0;     // the outer packaging: the item's order tare, else the packaging's weight
    double taraEmbalagem = 0;     // the packaging tare of the item or of the product
    double taraEmbalagemItem = 0; // the item's packaging tare plus its order tare
    double taraTotal = 0;         // the product's whole packaging for the pieces
};

// The trolley and hook rack of a bone-in product: the product's own tare when above 0, else the
// company's.
struct Classificacao {
    bool comOsso = false;
    bool utilizaGancheira = false;
    double carretilhaEmpresa = 0, carretilhaProduto = 0;
    double gancheiraEmpresa = 0, gancheiraProduto = 0;
};

struct Tara {
    double tara = 0; // subtracted from the gross weight
    double carretilha = 0, gancheira = 0;
    double embalagemExterna = 0; // the box
    double taraEmbalagem = 0;
    double embalagemAgregada = 0; // the plastic bag, when one is used
    double taraAgregada = 0;      // the box again, when a plastic bag is used
};

struct Recipiente {
    double total = 0; // container and rods
    double varas = 0; // the rods alone
};

// Three decimals, halves away from zero.
double arredonda(double valor);

// The total tare; `taraRecipiente` is the container with its rods. A negative result is the
// caller's to refuse.
Tara calcula(const Embalagem &embalagem, const Classificacao &classificacao, double taraRecipiente);

Recipiente recipiente(double varas, double taraVara, double pesoRecipiente);

// Weights typed in standard-weight mode: the gross the operator typed; with a plastic bag the
// bag is shown in place of the box. `liquido` is what is recorded.
struct PesosPadrao {
    double bruto = 0, liquido = 0;
};
PesosPadrao pesoDigitado(double digitado, const Tara &tara, bool plastica);

} // namespace CalculoTara
