import { Children, Fragment, isValidElement, type ReactNode } from "react";

export interface SelectOption {
  value: string;
  label: ReactNode;
  text: string;
  disabled: boolean;
  group?: string;
}

interface OptionProps {
  value?: string | number;
  label?: string;
  disabled?: boolean;
  children?: ReactNode;
}

function plainText(content: ReactNode): string {
  return Children.toArray(content)
    .map((part) => (isValidElement<OptionProps>(part) ? plainText(part.props.children) : String(part)))
    .join("");
}

/** Reads `<option>` and `<optgroup>` children, as a native select would. */
export function readOptions(children: ReactNode, group?: string): SelectOption[] {
  return Children.toArray(children).flatMap((child) => {
    if (!isValidElement<OptionProps>(child)) return [];
    const { value, label, disabled = false, children: content } = child.props;
    if (child.type === Fragment) return readOptions(content, group);
    if (child.type === "optgroup") return readOptions(content, label);
    const text = plainText(content);
    return { value: String(value ?? text), label: content, text, disabled, group };
  });
}
