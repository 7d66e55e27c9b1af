import { useState } from "react";
import { Chip, EmptyState, ErrorNotice, SearchField, SkeletonList } from "../../components";
import type { ClipInfo } from "../../host";
import { fmtSize, tr, trCount } from "../../runtime";
import { ClipCard } from "./ClipCard";
import type { Library } from "./useLibrary";
import type { Recorder } from "./useRecorder";

/** Each game with its number of clips, the largest first. */
function countGames(list: ClipInfo[]): [game: string, count: number][] {
  const counts = new Map<string, number>();
  for (const { game } of list) if (game) counts.set(game, (counts.get(game) ?? 0) + 1);
  return [...counts].sort(([, a], [, b]) => b - a);
}

function NoClips({ recorder: { hotkey, bufferSecs } }: { recorder: Recorder }) {
  return (
    <EmptyState
      icon="clips"
      title={tr("Zatím žádné klipy", "No clips yet")}
      text={tr(
        `Spusť Minecraft z launcheru a stiskni ${hotkey}, když se stane něco dobrého. Uloží se posledních ${bufferSecs} s.`,
        `Launch Minecraft from the launcher and press ${hotkey} when something good happens. The last ${bufferSecs} s get saved.`,
      )}
    />
  );
}

interface ClipGridProps {
  library: Library;
  recorder: Recorder;
  onOpen: (clip: ClipInfo) => void;
  onPublish: (clip: ClipInfo) => void;
}

export function ClipGrid({ library, recorder, ...actions }: ClipGridProps) {
  const [chosenGame, setChosenGame] = useState("");
  const [search, setSearch] = useState("");
  const { list, error } = library;
  if (error !== null) return <ErrorNotice error={error} onRetry={library.reload} />;
  if (!list) return <SkeletonList />;

  const games = countGames(list);
  // The chip of a game goes with its last clip, and must not leave its filter behind.
  const game = games.some(([name]) => name === chosenGame) ? chosenGame : "";
  const matches = (text: string) => text.toLowerCase().includes(search.toLowerCase());
  const shown = list.filter((clip) => (!game || clip.game === game) && [clip.name, clip.game].some(matches));
  const totalSize = fmtSize(list.reduce((sum, { size }) => sum + size, 0));

  return (
    <>
      <div className="inline wrap clips-toolbar">
        {[["", list.length] as const, ...games].map(([name, count]) => (
          <Chip key={name} on={name === game} onClick={() => setChosenGame(name)}>
            {name || tr("Vše", "All")} <span className="clips-count">{count}</span>
          </Chip>
        ))}
        <span className="muted small clips-total">
          {trCount(list.length, ["{n} klip", "{n} klipy", "{n} klipů"], ["{n} clip", "{n} clips"])} ·{" "}
          {totalSize}
        </span>
        <SearchField value={search} onChange={setSearch} placeholder={tr("Hledat klip…", "Search clips…")} />
      </div>
      {list.length === 0 && <NoClips recorder={recorder} />}
      {list.length > 0 && shown.length === 0 && (
        <EmptyState icon="clips" title={tr("Nic nenalezeno", "Nothing found")} />
      )}
      <div className="card-grid clips-grid">
        {shown.map((clip, place) => (
          <ClipCard key={clip.path} clip={clip} place={place} library={library} {...actions} />
        ))}
      </div>
    </>
  );
}
