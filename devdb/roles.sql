-- Cluster-wide roles of the development ERP database (roles belong to the cluster, not to a
-- database). Run by scripts/devdb whenever devdb/ changes, so every statement is idempotent.
-- Names are upper case and quoted because the ERP stores user names in upper case.

DO $$
BEGIN
  -- Owner of the ERP schemas and their objects.
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'NORTA') THEN
    CREATE ROLE "NORTA" LOGIN;
  END IF;
  -- Granted to every operator; carries the object privileges operators share.
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'NORTA_USER') THEN
    CREATE ROLE "NORTA_USER" NOLOGIN;
  END IF;
  -- The operator of the demo plant (devdb/demo).
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'OPERADOR') THEN
    CREATE ROLE "OPERADOR" LOGIN;
  END IF;
END
$$;

-- Development password only. CREATEDB lets test programs clone erp_modelo as "NORTA".
ALTER ROLE "NORTA" LOGIN CREATEDB PASSWORD 'norta';
ALTER ROLE "NORTA_USER" NOLOGIN;

-- Lets the session-key routines of devdb/schema/010_sessao.sql (which run as "NORTA") read every
-- backend's start time, the own session's included after SET ROLE.
GRANT pg_read_all_stats TO "NORTA";

-- The library checks that the session user may use the operators' role when it connects by itself.
GRANT "NORTA_USER" TO "NORTA";

-- The demo operator logs in with a lower-case password, since the login turns what is typed into
-- lower case. Development password only (the README gives it).
ALTER ROLE "OPERADOR" LOGIN PASSWORD 'operador';
GRANT "NORTA_USER" TO "OPERADOR";
