import { type ReactNode, useEffect, useRef } from "react";
import { Icon, Picture } from "../../../components";
import type { ModbotMod } from "../../../host";
import { cx, fmtNum, tr } from "../../../runtime";
import { keyOf, type Turn } from "./useAssistant";

export function AssistantMark() {
  return (
    <span className="assistant-mark">
      <Icon name="sparkles" size={14} />
    </span>
  );
}

function Bubble({ own, children }: { own?: boolean; children: ReactNode }) {
  return (
    <div className={cx("assistant-turn", own && "own")}>
      {!own && <AssistantMark />}
      <div className="assistant-bubble selectable">{children}</div>
    </div>
  );
}

function ModCard({ mod, on, onToggle }: { mod: ModbotMod; on: boolean; onToggle: () => void }) {
  return (
    <button type="button" className="assistant-mod" aria-pressed={on} onClick={onToggle}>
      <span className="thumb">
        <Picture src={mod.iconUrl} fallback={<Icon name="box" size={16} />} />
      </span>
      <span className="grow">
        <b>{mod.title}</b> <small>{fmtNum(mod.downloads)}</small>
        <p className="ellipsis">{mod.reason || mod.description}</p>
      </span>
      <span className="assistant-tick">
        <Icon name={on ? "check" : "plus"} size={14} />
      </span>
    </button>
  );
}

interface ConversationProps {
  turns: Turn[];
  waiting: boolean;
  selected: string[];
  onToggle: (key: string) => void;
}

export function Conversation({ turns, waiting, selected, onToggle }: ConversationProps) {
  const area = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (turns.length > 1) area.current?.scrollTo({ top: area.current.scrollHeight, behavior: "smooth" });
  }, [turns]);

  return (
    <div ref={area} className="assistant-chat" role="log">
      {[...turns.entries()].map(([position, { role, content, limited, mods = [] }]) => (
        <Bubble key={position} own={role === "user"}>
          {content}
          {limited && (
            <span className="assistant-note">
              {tr("Základní režim bez AI – pořád použitelné.", "Basic mode without AI – still usable.")}
            </span>
          )}
          {mods.map((mod) => (
            <ModCard
              key={mod.id}
              mod={mod}
              on={selected.includes(keyOf(mod))}
              onToggle={() => onToggle(keyOf(mod))}
            />
          ))}
        </Bubble>
      ))}
      {waiting && (
        <Bubble>
          <span className="assistant-dots">
            <i />
            <i />
            <i />
          </span>
        </Bubble>
      )}
    </div>
  );
}
