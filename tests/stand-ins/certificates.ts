import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { createSecureContext, type SecureContext } from "node:tls";

const folder = mkdtempSync(join(tmpdir(), "quelmar-ca-"));
const authorityKey = join(folder, "authority.key");

/** The certificate of the throw-away authority, for `SSL_CERT_FILE`. */
export const authorityFile = join(folder, "authority.pem");

function issue(name: string, options: string[]): Buffer {
  const request = "req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 30".split(" ");
  return execFileSync("openssl", [...request, "-subj", `/CN=${name}`, ...options], { stdio: "pipe" });
}

issue("Stand-in authority", ["-keyout", authorityKey, "-out", authorityFile]);

/** Removes the authority's files. No certificate can be issued or checked afterwards. */
export function discardAuthority(): void {
  rmSync(folder, { recursive: true, force: true });
}
process.on("exit", discardAuthority);

const contexts = new Map<string, SecureContext>();

/** The TLS identity of a host: signed by the authority, or by nobody when it is not to be trusted. */
export function identityOf(host: string, trusted: boolean): SecureContext {
  const cacheKey = `${host} ${trusted}`;
  let context = contexts.get(cacheKey);
  if (!context) {
    const keyAndCertificate = issue("Stand-in service", [
      ...["-keyout", "-", "-addext", `subjectAltName=${/^[\d.]+$/.test(host) ? "IP" : "DNS"}:${host}`],
      ...["-addext", "basicConstraints=critical,CA:FALSE"],
      ...(trusted ? ["-CA", authorityFile, "-CAkey", authorityKey] : []),
    ]);
    context = createSecureContext({ key: keyAndCertificate, cert: keyAndCertificate });
    contexts.set(cacheKey, context);
  }
  return context;
}
