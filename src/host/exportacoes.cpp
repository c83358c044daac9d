// The three entry points that the host calls, in this order: DBSync, Ex_F_ImpressaoEtiquetasLogin,
// LibExit. No C++ exception may cross them.
#define SAIDA_EXPORTA extern "C" __attribute__((visibility("default")))

// nomeConexao: the name of the host's open Qt SQL connection (the "handle").
SAIDA_EXPORTA void DBSync(void * /*ignorado*/, const char * /*nomeConexao*/, void * /*ignorado*/) noexcept {}

SAIDA_EXPORTA void Ex_F_ImpressaoEtiquetasLogin(void * /*ignorado*/, bool /*modal*/) noexcept {}

SAIDA_EXPORTA void LibExit() noexcept {}
