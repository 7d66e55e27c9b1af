import { execFileSync } from "node:child_process";
import { X509Certificate } from "node:crypto";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { Program, repository } from "../e2e/harness/program";
import type { StandIns } from "../stand-ins";
import { authorityFile } from "../stand-ins/certificates";

const USER = "Žofie Říhová";

export const builtForWindows = (name = "") =>
  join(repository, "build", process.env.QM_WINDOWS_BUILD ?? "windows", name);

/** A fresh Windows, played by Wine, whose user has a Czech name. */
export class Windows {
  readonly profile = `C:\\users\\${USER}`;
  readonly dataDir = `${this.profile}\\AppData\\Roaming\\QuelmarClient`;

  private readonly home = mkdtempSync(join(tmpdir(), "quelmar-wine-"));
  private readonly prefix = join(this.home, "prefix");

  /** Where a path of drive C: lies on this machine. */
  local(...parts: string[]): string {
    return join(this.prefix, "drive_c", ...parts.join("\\").split("\\").slice(1));
  }

  start(program: string, ...args: string[]): Program {
    const env = { PATH: process.env.PATH, USER, QM_WINE_HOME: this.home, QM_HOLD: "0", QM_KEEP: "1" };
    return new Program(join(repository, "scripts/wine"), [program, ...args], env);
  }

  /** Also waits for the end of the output, which Wine's desktop holds open for as long as any window program runs. */
  run(program: string, ...args: string[]) {
    return this.start(program, ...args).finished();
  }

  /** Lets programs open windows although there is no screen. */
  async addScreen(): Promise<void> {
    await this.setValue("HKCU\\Software\\Wine\\Drivers", "Graphics", "REG_SZ", "null");
    this.shutDown();
  }

  /** Makes the stand-ins the system's proxy, and their authority one of the system's roots. */
  async connect(standIns: StandIns): Promise<void> {
    const settings = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
    await this.setValue(settings, "ProxyEnable", "REG_DWORD", "1");
    await this.setValue(
      settings,
      "ProxyServer",
      "REG_SZ",
      `ftp=unused:1;https=${new URL(standIns.proxyUrl).host}`,
    );

    // The registry keeps a certificate as its property number 32, behind the encoding and the length.
    const { raw, fingerprint } = new X509Certificate(readFileSync(authorityFile));
    const blob = Buffer.concat([new Uint8Array(Uint32Array.of(32, 1, raw.length).buffer), raw]);
    const roots = "HKLM\\Software\\Microsoft\\SystemCertificates\\Root\\Certificates";
    await this.setValue(
      `${roots}\\${fingerprint.replaceAll(":", "")}`,
      "Blob",
      "REG_BINARY",
      blob.toString("hex"),
    );
  }

  /** Ends every program. The next one starts the machine again. */
  shutDown(): void {
    execFileSync("sh", ["-c", "wineserver -k; wineserver -w"], {
      env: { ...process.env, WINEPREFIX: this.prefix },
    });
  }

  remove(): void {
    this.shutDown();
    rmSync(this.home, { recursive: true, force: true });
  }

  private setValue(key: string, name: string, type: string, data: string) {
    return this.run("reg", "add", key, "/f", "/v", name, "/t", type, "/d", data);
  }
}
