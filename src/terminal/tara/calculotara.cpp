/*
 * Works out tares and typed weights from plain numbers, with no state kept between calls. The
 * total from recipiente goes into calcula as taraRecipiente, and the result of calcula feeds
 * pesoDigitado.
 */
#include "terminal/tara/calculotara.h"

#include "terminal/etiqueta/calculoetiqueta.h"

namespace CalculoTara {

double arredonda(double valor)
{
    return CalculoEtiqueta::arredonda3(valor);
}

namespace {

// A tare of the product's own above 0 replaces the company's.
double propriaOuDaEmpresa(double produto, double empresa)
{
    return produto > 0 ? produto : empresa;
}

} // namespace

Tara calcula(const Embalagem &embalagem, const Classificacao &classificacao, double taraRecipiente)
{
    Tara r;
    r.embalagemExterna = embalagem.pesoEmbalagem;
    r.taraEmbalagem = embalagem.taraEmbalagem;
    // With a plastic bag the box is not subtracted, only the bag.
    double deducao = 0;
    // Example: base 0.5, box 0.3, bag 0.05. The deduction is 0.25 and the tare 0.25, which is the
    // base with the bag in the box's place.
    if (embalagem.plastica) {
        r.embalagemAgregada = embalagem.pesoPlastica;
        r.taraAgregada = embalagem.pesoEmbalagem;
        deducao = arredonda(embalagem.pesoEmbalagem - embalagem.pesoPlastica);
    }
    // An order item's tare above 0 replaces the product's whole packaging; the two are not added.
    const double base = embalagem.taraEmbalagemItem > 0 ? embalagem.taraEmbalagemItem : embalagem.taraTotal;
    r.tara = arredonda(base - deducao);
    if (classificacao.comOsso) {
        r.carretilha = propriaOuDaEmpresa(classificacao.carretilhaProduto, classificacao.carretilhaEmpresa);
        if (classificacao.utilizaGancheira)
            r.gancheira = propriaOuDaEmpresa(classificacao.gancheiraProduto, classificacao.gancheiraEmpresa);
    }
    r.tara = arredonda(r.tara + r.carretilha + r.gancheira + taraRecipiente);
    return r;
}

Recipiente recipiente(double varas, double taraVara, double pesoRecipiente)
{
    Recipiente r;
    r.varas = arredonda(varas * taraVara);
    r.total = arredonda(r.varas + pesoRecipiente);
    return r;
}

PesosPadrao pesoDigitado(double digitado, const Tara &tara, bool plastica)
{
    PesosPadrao p;
    p.liquido = digitado - tara.tara;
    // Example: 10 typed, bag 0.05, box 0.3, tare 0.25. The gross becomes 10.25 and the net 9.75;
    // neither is rounded here.
    p.bruto = plastica ? digitado - tara.embalagemAgregada + tara.taraAgregada : digitado;
    return p;
}

} // namespace CalculoTara
