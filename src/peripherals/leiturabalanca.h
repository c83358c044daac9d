#pragma once
// The readers that turn one scale frame into what the terminal shows and decides: the generic
// reader (through TBalanca) and the readers of the Lider, Toledo, LibraTek and Digitron layouts,
// and the reader of the weight file another program writes. Each is a small function over the
// frame text, the terminal's context and the readings kept between frames; the terminal only
// shows the result. Positions follow the scales' manuals: 1-based, 0 when a character is absent.
#include "peripherals/tparametrizacaoperiferico.h"

#include <QString>

class TBalanca;

// What the terminal knows when a frame arrives.
struct ContextoLeitura {
    bool pesagemAtiva = false;
    bool produtoEscolhido = false; // a product description is shown
    bool detalhesAbertos = false;  // the product record is open (its limite_peso counts)
    double limitePeso = 0;
    bool validaPesoMinimoMaximo = false;
    bool parametrizado = false; // the station has a scale port
    bool automatica = false;    // automatic weighing: a confirmation prints
    double tara = 0, taraAgregada = 0;
    bool embalagemPlastica = false;
};

// The readings kept between frames.
struct MemoriaLeitura {
    bool Nova_Pesagem = false; // a new weighing may be confirmed
    double nPeso = 0, nPeso1 = 0, nPeso2 = 0, nPeso3 = 0, npeso4 = 0;
    int contador = 0, contador1 = 0, contador2 = 0;
    double ligou = 0; // 1 right after the scale file was switched on
    int habilita_botao = 0;
};

enum class DecisaoLeitura {
    Nenhuma,    // the lamp and the confirm button stay as they are
    Desabilita, // lamp off, confirm button off
    Confirma    // lamp on, confirm button on
};

struct ResultadoLeitura {
    bool mostra = false; // the labels take bruto and liquido
    double bruto = 0, liquido = 0;
    bool formatoLider = false; // "#000.000" instead of "###0.000"
    DecisaoLeitura decisao = DecisaoLeitura::Nenhuma;
    // Automatic weighing confirmed: the terminal runs its stable-weight trigger.
    bool disparaConfirmacao = false;
};

namespace LeituraBalanca {

ResultadoLeitura LeituraGenerica(TBalanca &balanca, const QString &quadro, const ContextoLeitura &ctx,
                                 MemoriaLeitura &m);
ResultadoLeitura LeituraToledo(const QString &quadro, const TParametrizacaoPeriferico &p, const ContextoLeitura &ctx,
                               MemoriaLeitura &m);
ResultadoLeitura LeituraDigitron(const QString &quadro, const TParametrizacaoPeriferico &p, const ContextoLeitura &ctx,
                                 MemoriaLeitura &m);
ResultadoLeitura LeituraLibraTek(const QString &quadro, const TParametrizacaoPeriferico &p, const ContextoLeitura &ctx,
                                 MemoriaLeitura &m);
ResultadoLeitura LeituraLider(const QString &quadro, const TParametrizacaoPeriferico &p, const ContextoLeitura &ctx,
                              MemoriaLeitura &m);

// The weight file's first line for the scale model ("TOLEDO", "LIDER", "DIGITRON"); `origem` is
// the line's process type (a Toledo file of a hanging-carcass line carries one decimal less).
// Only a file read with a product entered reaches here.
ResultadoLeitura LeituraArquivo(const QString &linha, const QString &modelo, const QString &origem,
                                const ContextoLeitura &ctx, MemoriaLeitura &m);
// Switching the weight file on: the first box seen is not taken until the scale was seen empty.
void LigaArquivo(MemoriaLeitura &m);

} // namespace LeituraBalanca
