import { CONTENT_KINDS } from "../../catalogues/contentKinds";
import { Chip, Icon, SearchField, SelectBox } from "../../components";
import type { ContentKind, ContentSource } from "../../host";
import { type Bilingual, tr } from "../../runtime";
import { CATEGORY_CHIPS, SORT_ORDERS } from "./catalogue";
import type { Filters } from "./useSearch";

export function KindTabs({ value, onChange }: { value: ContentKind; onChange: (kind: ContentKind) => void }) {
  return (
    <div className="browse-kinds" role="tablist">
      {Object.entries(CONTENT_KINDS).map(([kind, { icon, label }]) => (
        <button
          key={kind}
          type="button"
          role="tab"
          className="card browse-kind"
          aria-selected={kind === value}
          onClick={() => kind !== value && onChange(kind as ContentKind)}
        >
          <span className="ico">
            <Icon name={icon} size={18} />
          </span>
          <span className="ellipsis">{tr(...label)}</span>
        </button>
      ))}
    </div>
  );
}

interface SearchBarProps {
  source: ContentSource;
  text: string;
  onType: (text: string) => void;
  sort: Filters["sort"];
  onSort: (sort: Filters["sort"]) => void;
}

export function SearchBar({ source, text, onType, sort, onSort }: SearchBarProps) {
  return (
    <div className="browse-search">
      <SearchField
        autoFocus
        className="grow"
        value={text}
        onChange={onType}
        placeholder={
          source === "modrinth"
            ? tr("Hledat na Modrinthu…", "Search Modrinth…")
            : tr("Hledat na CurseForge…", "Search CurseForge…")
        }
      />
      <SelectBox
        aria-label={tr("Řazení", "Sort by")}
        value={sort}
        onChange={({ target }) => onSort(target.value as Filters["sort"])}
      >
        {Object.entries(SORT_ORDERS).map(([order, label]) => (
          <option key={order} value={order}>
            {tr(...label)}
          </option>
        ))}
      </SelectBox>
    </div>
  );
}

interface CategoryChipsProps {
  kind: ContentKind;
  value: string;
  onChange: (category: string) => void;
}

export function CategoryChips({ kind, value, onChange }: CategoryChipsProps) {
  const chips: Record<string, Bilingual> = { "": ["Vše", "All"], ...CATEGORY_CHIPS[kind] };
  return (
    <div className="inline wrap">
      {Object.entries(chips).map(([category, label]) => (
        <Chip key={category} on={category === value} onClick={() => onChange(category)}>
          {tr(...label)}
        </Chip>
      ))}
    </div>
  );
}
