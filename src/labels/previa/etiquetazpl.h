#pragma once
// A ZPL label as the printer understands it, before any drawing: its size and its fields, every
// position in dots with the label home already added.
#include <QList>
#include <QString>
#include <QStringList>

// N, R (90 degrees clockwise), I (180), B (270).
enum class RotacaoZPL { Normal, Direita, Invertida, Esquerda };

enum class TipoCampoZPL { Texto, Caixa, CodigoBarras };

enum class SimbologiaZPL { Code128, Gs1_128, Ean13, Intercalado2de5, QRCode, DataMatrix };

struct BlocoZPL {
    int largura = 0;
    int maxLinhas = 1;
    int espacoLinhas = 0;
    char justificacao = 'L'; // L, C, R, J
    int recuo = 0;
};

struct CampoZPL {
    TipoCampoZPL tipo = TipoCampoZPL::Texto;
    int x = 0;
    int y = 0;
    // ^FT: the baseline (text) or lower-left corner (barcode); ^FO: the upper-left corner.
    bool origemTipografica = false;
    RotacaoZPL rotacao = RotacaoZPL::Normal;
    bool reverso = false;
    // The text as printed (hex escapes and code page applied); a barcode's human-readable text.
    QString dados;
    // The field's code page (^CI28): a barcode encodes the field's bytes as the printer got them.
    bool utf8 = false;

    // Text.
    char fonte = 'A';
    int alturaFonte = 9;
    int larguraFonte = 5;
    bool temBloco = false;
    BlocoZPL bloco;

    // Graphic box.
    int largura = 0;
    int altura = 0;
    int espessura = 1;
    bool corBranca = false;
    int arredondamento = 0;

    // Barcode.
    SimbologiaZPL simbologia = SimbologiaZPL::Code128;
    // What the symbol encodes: GS1 data carries its application identifiers in parentheses.
    QString dadosCodificados;
    int modulo = 2;
    double razao = 3.0;
    int alturaBarras = 10;
    bool linhaInterpretacao = true;
    bool interpretacaoAcima = false;
    bool digitoControle = false;
    int ampliacao = 1;
    char correcao = 'Q'; // QR error correction: H, Q, M, L
};

struct EtiquetaZPL {
    int largura = 0; // ^PW; 0 when the layout does not say
    int altura = 0;  // ^LL; 0 when the layout does not say
    int quantidade = 1;
    QList<CampoZPL> campos;
    // The commands this preview does not draw, as "^MD" in order of first appearance.
    QStringList naoSuportados;
};
