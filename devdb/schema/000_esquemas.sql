-- The ERP's schemas, all owned by "NORTA". Operators (members of "NORTA_USER") and PUBLIC may
-- look inside them; grants on each object decide what can be read or changed.

CREATE SCHEMA IF NOT EXISTS norta     AUTHORIZATION "NORTA";  -- tables shared by every module
CREATE SCHEMA IF NOT EXISTS norta_pcp AUTHORIZATION "NORTA";  -- production planning and control
CREATE SCHEMA IF NOT EXISTS norta_ven AUTHORIZATION "NORTA";  -- sales
CREATE SCHEMA IF NOT EXISTS norta_rh  AUTHORIZATION "NORTA";  -- human resources
CREATE SCHEMA IF NOT EXISTS norta_fis AUTHORIZATION "NORTA";  -- fiscal
CREATE SCHEMA IF NOT EXISTS norta_mat AUTHORIZATION "NORTA";  -- materials and stock
CREATE SCHEMA IF NOT EXISTS norta_pec AUTHORIZATION "NORTA";  -- livestock
CREATE SCHEMA IF NOT EXISTS norta_fin AUTHORIZATION "NORTA";  -- finance

GRANT USAGE ON SCHEMA norta, norta_pcp, norta_ven, norta_rh, norta_fis, norta_mat, norta_pec, norta_fin
  TO "NORTA_USER", PUBLIC;
