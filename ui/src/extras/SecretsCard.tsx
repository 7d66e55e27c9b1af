import { PixelIcon, ProgressBar } from "../components";
import { cx, tr } from "../runtime";
import { SECRET_IDS, SECRETS, useFoundSecrets } from "./secrets";

export function SecretsCard() {
  const found = useFoundSecrets();
  return (
    <div className="card pad stack">
      <div className="inline">
        <PixelIcon name="trophy" size={22} />
        <b className="grow">{tr("Nalezená tajemství", "Secrets found")}</b>
        <span className="badge">{`${found.length}/${SECRET_IDS.length}`}</span>
      </div>
      <ProgressBar done={found.length} total={SECRET_IDS.length} />
      <div className="stack tight">
        {SECRET_IDS.map((id) => {
          const isFound = found.includes(id);
          return (
            <div key={id} className={cx("inline", !isFound && "muted")}>
              <PixelIcon name={isFound ? "check" : "lock"} size={16} gray={!isFound} />
              {tr(...SECRETS[id][isFound ? "name" : "hint"])}
            </div>
          );
        })}
      </div>
    </div>
  );
}
