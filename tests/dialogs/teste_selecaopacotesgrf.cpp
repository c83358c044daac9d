// The packages the dialog offers and the ones the order's layouts start chosen, on the test database.
#include "dialogs/selecaopacotesgrf.h"
#include "suporte/bancoteste.h"

#include <gtest/gtest.h>

namespace {

TEST(SelecaoPacotesGRF, PacoteCompartilhadoMarcadoUmaVez)
{
    BancoTeste::executa(QStringLiteral(R"SQL(
INSERT INTO norta_pcp.pacote_grf (id_pacote_grf, descricao) VALUES (13201, 'A'), (13202, 'B'), (13209, 'Z');
INSERT INTO norta_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) VALUES
  (13250, 13201), (13251, 13201), (13251, 13209), (13252, 13202))SQL"));
    ListaLayoutsGRF({13250.0, 13251.0, QVariant(), 13250.0});

    QList<PacoteGRF> nossos;
    for (const PacoteGRF &p : PacotesGRF())
        if (p.id >= 13201 && p.id <= 13209)
            nossos << p;
    ASSERT_EQ(nossos.size(), 3);
    EXPECT_EQ(nossos[0].id, 13201);
    EXPECT_TRUE(nossos[0].selecionado);
    EXPECT_EQ(nossos[0].descricao, QStringLiteral("A"));
    EXPECT_FALSE(nossos[1].selecionado); // its layout is not the order's
    EXPECT_EQ(nossos[2].id, 13209);
    EXPECT_TRUE(nossos[2].selecionado);
}

} // namespace
